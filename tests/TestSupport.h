#pragma once
#include <gtest/gtest.h>

#include <exception>
#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <string>

// The message of what `action` throws; "(no error)" when it throws nothing.
inline std::string MessageOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& e) {
        return e.what();
    }
    return "(no error)";
}

// Each coordinate of `actual` within `tolerance` of `expected`.
inline void ExpectVec3Near(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// Makes `folder` the working directory until the scope ends, for code that reads and writes files relative
// to it.
class WorkingDirectoryScope {
public:
    explicit WorkingDirectoryScope(const std::filesystem::path& folder)
        : previous(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~WorkingDirectoryScope() { std::filesystem::current_path(previous); }
    WorkingDirectoryScope(const WorkingDirectoryScope&) = delete;
    WorkingDirectoryScope& operator=(const WorkingDirectoryScope&) = delete;

private:
    std::filesystem::path previous;
};

#pragma once
#include <gtest/gtest.h>

#include <exception>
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

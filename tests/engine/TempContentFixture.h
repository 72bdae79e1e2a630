#pragma once
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/TypeRegistry.h"

// A fresh content folder for each test, with the engine's types registered; tests write the files they
// load into it with Write, and it is removed after the test.
class TempContentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::RegisterEngineTypes(engine::TypeRegistry::Global());
        std::string pattern = (std::filesystem::temp_directory_path() / "content-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        content = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(content); }
    // Writes `text` to a file of the content folder, making its folders.
    void Write(const std::string& relative, const std::string& text) {
        auto file = content / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << text;
    }

    std::filesystem::path content;
};

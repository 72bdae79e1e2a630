#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempContentFixture.h"
#include "engine/FileRead.h"
#include "engine/Log.h"
#include "engine/TextFileWriter.h"

using namespace engine;

namespace {

// The content folder is the writer's root; "Outside" beside it is where a hostile path would land.
class TextFileWriterTest : public TempContentFixture {
protected:
    std::string Read(const std::filesystem::path& file) { return ReadFile(file, 1u << 20).text; }
};

TEST_F(TextFileWriterTest, WritesAndReplacesFilesMakingTheirFolders) {
    const TextFileWriter writer(content);
    EXPECT_TRUE(writer.Write("Assets/Out/List.txt", "first line\n"));
    EXPECT_EQ(Read(content / "Assets/Out/List.txt"), "first line\n");
    EXPECT_TRUE(writer.Write("Assets/Out/List.txt", "b"));
    EXPECT_EQ(Read(content / "Assets/Out/List.txt"), "b") << "a file is replaced whole";
}

TEST_F(TextFileWriterTest, RefusesPathsThatLeaveItsRoot) {
    const std::filesystem::path root = content / "Root";
    std::filesystem::create_directories(root);
    std::filesystem::create_symlink(content, root / "Link");
    const TextFileWriter writer(root);
    struct Case {
        std::string path;
        const char* refusal;
    };
    const Case cases[] = {
        {"../Escape.txt", "leaves its folder; refused"},
        {"Sub/../../Escape.txt", "leaves its folder; refused"},
        {(content / "Escape.txt").string(), "is absolute; refused"},
        {"Link/Escape.txt", "leaves its folder through a link; refused"},
        {"", "has no name"},
        {"Folder/", "names a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LogCapture log;
        EXPECT_FALSE(writer.Write(c.path, "x", "Report"));
        EXPECT_EQ(log.Count(LogType::Error, "Report '" + c.path + "' " + c.refusal), 1);
    }
    EXPECT_FALSE(std::filesystem::exists(content / "Escape.txt"));
}

TEST_F(TextFileWriterTest, WithoutARootWritesUnderTheWorkingDirectory) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(content);
    const bool written = TextFileWriter().Write("Here.txt", "here");
    std::filesystem::current_path(previous);
    EXPECT_TRUE(written);
    EXPECT_EQ(Read(content / "Here.txt"), "here");
}

}  // namespace

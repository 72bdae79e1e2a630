/*
 * Writes text files under a root folder and checks what gets written, what is refused and what the
 * log then says. TextFileWriter is tested for paths that leave its root, by their text or through
 * a link, and OutputFile for names already taken by something other than a regular file. The last
 * test uses a device that is always full, on OutputFile itself and then through the log file of
 * Debug.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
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
    // Reads at most 1 MiB, far more than these tests write.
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
    // The link stands inside the root but points at its parent, so Link/Escape.txt would land in
    // the same place as ../Escape.txt.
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
        // The third argument is what the error line calls the file, as in "Report '../Escape.txt'
        // leaves its folder; refused".
        EXPECT_FALSE(writer.Write(c.path, "x", "Report"));
        EXPECT_EQ(log.Count(LogType::Error, "Report '" + c.path + "' " + c.refusal), 1);
    }
    // All four escaping paths resolve to this one file, so a single check covers them.
    EXPECT_FALSE(std::filesystem::exists(content / "Escape.txt"));
}

TEST_F(TextFileWriterTest, WithoutARootWritesUnderTheWorkingDirectory) {
    const std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(content);
    const bool written = TextFileWriter().Write("Here.txt", "here");
    // The working directory belongs to the whole process and TearDown removes the content folder,
    // so it is put back before anything is checked.
    std::filesystem::current_path(previous);
    EXPECT_TRUE(written);
    EXPECT_EQ(Read(content / "Here.txt"), "here");
}

// What is planted under an output file's name is refused at once, and what it pointed at is left alone.
TEST_F(TextFileWriterTest, AnOutputFileRefusesLinksFoldersAndPipesWithoutWaiting) {
    Write("Outside.txt", "kept");
    std::filesystem::create_directories(content / "Store/Folder.log");
    std::filesystem::create_symlink(content / "Outside.txt", content / "Store/Link.log");
    ASSERT_EQ(::mkfifo((content / "Store/Pipe.log").c_str(), 0644), 0);
    ASSERT_EQ(::mkfifo((content / "Store/Read.log").c_str(), 0644), 0);
    // A pipe with a reader opens at once for writing: it is refused all the same.
    const int reader = ::open((content / "Store/Read.log").c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    struct Case {
        const char* name;
        const char* why;
    };
    // Opening a pipe without a reader for writing normally blocks until one comes, so a plain open
    // of Pipe.log would hang the test. Each name is tried twice: through OutputFile, which gives
    // the bare reason, and through TextFileWriter, which logs it.
    for (const Case& c : {Case{"Link.log", "is a link"}, Case{"Folder.log", "is a folder"},
                          Case{"Pipe.log", "is a pipe"}, Case{"Read.log", "is a pipe"}}) {
        OutputFile out;
        std::string why;
        EXPECT_FALSE(out.Open(content / "Store" / c.name, false, why)) << c.name;
        EXPECT_EQ(why, c.why) << c.name;
        EXPECT_FALSE(out.IsOpen());
        LogCapture log;
        EXPECT_FALSE(TextFileWriter(content / "Store").Write(c.name, "x", "Report")) << c.name;
        // A link out of the folder is refused by the path check first, in its own words.
        EXPECT_EQ(log.Count(LogType::Error, std::string("Report '") + c.name + "' "), 1) << c.name;
        // No second error may follow, whichever of the two checks refused the name.
        EXPECT_EQ(log.Count(LogType::Error), 1) << c.name;
    }
    ::close(reader);
    EXPECT_EQ(Read(content / "Outside.txt"), "kept");
    OutputFile appended;
    std::string why;
    // With true the file is opened for appending, so the old text stays in front of the new.
    ASSERT_TRUE(appended.Open(content / "Outside.txt", true, why)) << why;
    EXPECT_TRUE(appended.Write(" and more"));
    appended.Close();
    EXPECT_EQ(Read(content / "Outside.txt"), "kept and more");
}

// A full disk: the first failed write is said, and the file takes nothing after it.
TEST_F(TextFileWriterTest, AFailedWriteIsReportedOnceAndEndsTheFile) {
    if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
    OutputFile out;
    std::string why;
    ASSERT_TRUE(out.Open("/dev/full", false, why)) << why;
    EXPECT_FALSE(out.Write("line\n"));
    // The device takes the open but answers each write with ENOSPC, so the failure shows at the
    // first write and not before.
    EXPECT_EQ(out.Failure(), std::strerror(ENOSPC));
    EXPECT_FALSE(out.Write("next\n"));

    LogCapture log;
    ASSERT_TRUE(Debug::SetLogFile("/dev/full"));
    // Three lines fail to reach the file, yet the count below allows one error, not one for each
    // line.
    for (int i = 0; i < 3; ++i) Debug::LogWarning("line " + std::to_string(i));
    Debug::SetLogFile({});
    EXPECT_EQ(log.Count(LogType::Error, "The log file /dev/full could not be written"), 1);
    ASSERT_EQ(::mkfifo((content / "Player.log").c_str(), 0644), 0);
    EXPECT_FALSE(Debug::SetLogFile(content / "Player.log"));
    EXPECT_EQ(log.Count(LogType::Error, "Player.log is a pipe; the game goes on without it"), 1);
}

}  // namespace

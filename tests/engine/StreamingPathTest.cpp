/*
 * Reads streaming assets by many spellings of a path and checks that only those leading into the
 * folder give content. The fixture plants files beside the folder, so a path that got out would
 * return their text instead of nothing. A refusal gives no value and one error line with its
 * reason, while a file that is merely missing gives no value and no refusal.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempContentFixture.h"
#include "engine/Log.h"
#include "engine/Resources.h"

using namespace engine;

namespace {

class StreamingPathTest : public TempContentFixture {
protected:
    void SetUp() override {
        TempContentFixture::SetUp();
        Write("StreamingAssets/Videos/Intro.mp4", "video");
        Write("secret", "outside");  // beside the folder: read only when a path escapes it
        Write("b", "outside");
    }
    std::string Folder() const { return (content / "StreamingAssets").string(); }
};

TEST_F(StreamingPathTest, ReadsOnlyFilesInsideTheFolder) {
    struct Case {
        std::string path;
        const char* reason;  // none: the file is read
    };
    // A '..' segment is refused for itself, even where the path would end inside the folder again.
    // Folder() + "Other/x" names a sibling, StreamingAssetsOther, which a plain comparison of the
    // first characters would take for the folder.
    const Case cases[] = {
        {"Videos/Intro.mp4", nullptr},
        {Folder() + "/Videos/Intro.mp4", nullptr},
        {"file://" + Folder() + "/Videos/Intro.mp4", nullptr},
        {"./Videos//Intro.mp4", nullptr},
        {"../secret", "a '..' segment"},
        {"a/../../b", "a '..' segment"},
        {"Videos/../Videos/Intro.mp4", "a '..' segment"},
        {(content / "secret").string(), "outside the streaming-assets folder"},
        {Folder() + "Other/x", "outside the streaming-assets folder"},
        {"file://" + (content / "secret").string(), "outside the streaming-assets folder"},
        {"file://Videos/Intro.mp4", "a file address needs an absolute path"},
        {"http://host/x", "only files of the folder are read, not 'http' addresses"},
        {"", "empty path"},
    };
    Resources resources(content);
    for (const Case& c : cases) {
        // A new capture for each path, so the counts below belong to this case alone.
        LogCapture log;
        const auto text = resources.ReadStreamingText(c.path);
        const auto bytes = resources.ReadStreamingBytes(c.path);
        if (!c.reason) {
            EXPECT_EQ(text, std::optional<std::string>("video")) << c.path;
            EXPECT_EQ(bytes.value_or(std::vector<unsigned char>{}).size(), 5u) << c.path;
            EXPECT_EQ(log.Count(LogType::Error), 0) << c.path;
        } else {
            EXPECT_EQ(text, std::nullopt) << c.path;
            EXPECT_EQ(bytes, std::nullopt) << c.path;
            // Two, because the text read and the byte read each refuse the path and say so.
            EXPECT_EQ(log.Count(LogType::Error,
                                "Refused streaming-assets path '" + c.path + "': " + std::string(c.reason)),
                      2)
                << c.path;
        }
    }
}

// The path has no '..' and lies in the folder by its text; only following the link shows that it
// ends at the file outside.
TEST_F(StreamingPathTest, LinkLeadingOutOfTheFolderIsRefused) {
    std::filesystem::create_symlink(content / "secret", content / "StreamingAssets" / "escape.txt");
    LogCapture log;
    EXPECT_EQ(Resources(content).ReadStreamingText("escape.txt"), std::nullopt);
    EXPECT_EQ(
        log.Count(LogType::Error,
                  "Refused streaming-assets path 'escape.txt': a link out of the streaming-assets folder"),
        1);
}

TEST_F(StreamingPathTest, MissingFileInsideTheFolderAnswersNoneWithoutARefusal) {
    LogCapture log;
    EXPECT_EQ(Resources(content).ReadStreamingText("Videos/None.mp4"), std::nullopt);
    EXPECT_FALSE(log.Contains("Refused"));
}

}  // namespace

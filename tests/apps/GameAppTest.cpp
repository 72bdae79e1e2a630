#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>

#include "apps/GameRun.h"

namespace {

using gamerun::RunGame;
using gamerun::RunResult;
using gamerun::TempStore;

TEST(GameApp, HelpListsTheOptions) {
    RunResult r = RunGame("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* option : {"--content", "--store", "--input", "--frames", "--frame-time"})
        EXPECT_NE(r.output.find(option), std::string::npos) << option;
}

TEST(GameApp, StopsAfterTheFramesAsked) {
    auto store = TempStore();
    RunResult r = RunGame("--frames 10 --store " + store.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Played 10 frames"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Shift over"), std::string::npos) << r.output;
    std::filesystem::remove(store);
}

TEST(GameApp, ReportsAMissingBuildList) {
    auto empty = std::filesystem::temp_directory_path() / ("game-app-empty-" + std::to_string(getpid()));
    std::filesystem::create_directories(empty);
    RunResult r = RunGame("--content " + empty.string() + " --store " + TempStore().string());
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.output.find("No build list"), std::string::npos) << r.output;
    std::filesystem::remove_all(empty);
    std::filesystem::remove(TempStore());
}

// Build lists a player could leave behind: each gives an error line naming the file and the reason, and a
// non-zero exit, never a signal or silence.
TEST(GameApp, UnusableBuildListsAreReportedWithTheirFile) {
    const auto content =
        std::filesystem::temp_directory_path() / ("game-app-lists-" + std::to_string(getpid()));
    const std::string list = (content / "build.json").string();
    struct Case {
        const char* name;
        const char* text;  // none: build.json is a folder
        std::string said;
    } cases[] = {
        {"a folder", nullptr, "The build list " + list + " cannot be read: it is not a regular file"},
        {"not JSON", "{", "The build list " + list + " is malformed"},
        {"no scenes", R"({"scenes": []})", "The build list " + list + " has no usable scene"},
        {"wrong types", R"({"scenes": [1, null, ""]})",
         "The build list " + list + ": entry 1 is not a scene path"},
        {"scene outside", R"({"scenes": ["../Elsewhere"]})",
         "The first scene '../Elsewhere' of the build list " + list + " could not be loaded"},
        {"scene missing", R"({"scenes": ["Scenes/Nothing"]})",
         "The first scene 'Scenes/Nothing' of the build list " + list + " could not be loaded"},
        {"script not a path", R"({"scenes": ["Scenes/Nothing"], "inputScript": 3})",
         "The build list " + list + ": 'inputScript' is not a path"},
        {"script outside", R"({"scenes": ["Scenes/Nothing"], "inputScript": "../../etc/passwd"})",
         "Input script '../../etc/passwd' "},
        {"script missing", R"({"scenes": ["Scenes/Nothing"], "inputScript": "Scripts/None.txt"})",
         "No input script at "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(content);
        std::filesystem::create_directories(content);
        if (c.text)
            std::ofstream(content / "build.json") << c.text;
        else
            std::filesystem::create_directories(content / "build.json");
        RunResult r =
            RunGame("--frames 5 --content " + content.string() + " --store " + TempStore().string());
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("terminate"), std::string::npos) << r.output;
    }
    std::filesystem::remove_all(content);
    std::filesystem::remove(TempStore());
}

// Writes a script file for one test and removes it with the test.
struct ScriptFile {
    explicit ScriptFile(const std::string& text)
        : path(std::filesystem::temp_directory_path() / ("game-app-script-" + std::to_string(getpid()))) {
        std::ofstream(path) << text;
    }
    ~ScriptFile() { std::filesystem::remove(path); }
    std::filesystem::path path;
};

// Scripts that cannot play: each names the file and line (or the missing file), and the exit is 1.
TEST(GameApp, UnusableInputScriptsAreErrorLines) {
    struct Case {
        const char* name;
        const char* text;  // none: the file does not exist
        std::string said;
    } cases[] = {
        {"missing file", nullptr, "No input script at "},
        {"missing object", "frame 3 tap Lobby/Nowhere\n",
         ", line 1: no active object 'Lobby/Nowhere' to tap"},
        {"unknown level", "# a comment\n\nframe 2 start NoSuchLevel\n",
         ", line 3: no level named 'NoSuchLevel'"},
        {"bad time", "frame soon tap Lobby\n", ", line 1: 'soon' is not a whole number"},
        {"bad when", "after 3 key Escape\n", ", line 1: 'after' is neither 'frame' nor 'at'"},
        {"bad action", "frame 3 poke Lobby\n", ", line 1: 'poke' is not an action"},
        {"bad key", "frame 3 key Hyperspace\n", ", line 1: 'Hyperspace' is not a key name"},
        {"bad position", "frame 3 tap-at 10\n", ", line 1: 'tap-at' needs two numbers"},
    };
    auto store = TempStore();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<ScriptFile> script;
        if (c.text) script.emplace(c.text);
        const std::string path = script
                                     ? script->path.string()
                                     : (std::filesystem::temp_directory_path() / "no-such-script").string();
        RunResult r = RunGame("--input " + path + " --store " + store.string());
        EXPECT_EQ(r.exitCode, 1) << r.output;
        EXPECT_NE(r.output.find(c.said), std::string::npos) << r.output;
    }
    std::filesystem::remove(store);
}

// A game that never ends its shift stops at the default cap (ten minutes of frames here, without a level)
// with an error line; --frames stops it earlier without one.
TEST(GameApp, TheDefaultFrameCapIsAnErrorAndFramesAskedAreNot) {
    const auto content =
        std::filesystem::temp_directory_path() / ("game-app-idle-" + std::to_string(getpid()));
    std::filesystem::create_directories(content / "Scenes");
    std::ofstream(content / "build.json") << R"({"scenes": ["Scenes/Idle"]})";
    std::ofstream(content / "Scenes" / "Idle.scene.json")
        << R"({"objects": [{"id": 1, "name": "Idle", "active": true, "components": []}]})";
    const std::string common =
        "--frame-time 60 --content " + content.string() + " --store " + TempStore().string();
    RunResult capped = RunGame(common);
    EXPECT_EQ(capped.exitCode, 1) << capped.output;
    EXPECT_NE(capped.output.find("The shift did not end within 10 frames"), std::string::npos)
        << capped.output;
    RunResult asked = RunGame("--frames 5 " + common);
    EXPECT_EQ(asked.exitCode, 0) << asked.output;
    EXPECT_NE(asked.output.find("Played 5 frames"), std::string::npos) << asked.output;
    std::filesystem::remove_all(content);
    std::filesystem::remove(TempStore());
}

// The output with the wall-clock time stamps of the components' log lines blanked.
std::string WithoutTimeStamps(const std::string& output) {
    static const std::regex stamp("\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d\\.\\d{3} [AP]M");
    return std::regex_replace(output, stamp, "<time>");
}

// Two runs of the same content and script print the same, frame counts included; only the log lines' time
// stamps differ.
TEST(GameApp, TwoRunsPrintTheSame) {
    auto store = TempStore();
    RunResult first = RunGame("--store " + store.string());
    std::filesystem::remove(store);
    RunResult second = RunGame("--store " + store.string());
    std::filesystem::remove(store);
    EXPECT_EQ(first.exitCode, 0) << first.output;
    EXPECT_NE(first.output.find("Shift over: "), std::string::npos) << first.output;
    EXPECT_EQ(WithoutTimeStamps(first.output), WithoutTimeStamps(second.output));
}

}  // namespace

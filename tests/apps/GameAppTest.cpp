#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

struct RunResult {
    int exitCode;
    std::string output;
};

// Runs the game's executable with arguments and collects standard output and error.
RunResult RunGame(const std::string& arguments) {
    std::string command = std::string(GAME_APP_PATH) + " " + arguments + " 2>&1";
    RunResult result{-1, {}};
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    std::array<char, 4096> buffer{};
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) result.output.append(buffer.data(), n);
    int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::filesystem::path TempStore() {
    return std::filesystem::temp_directory_path() / ("game-app-test-" + std::to_string(getpid()) + ".db");
}

TEST(GameApp, HelpListsTheOptions) {
    RunResult r = RunGame("--help");
    EXPECT_EQ(r.exitCode, 0);
    for (const char* option : {"--content", "--store", "--frames", "--frame-time"})
        EXPECT_NE(r.output.find(option), std::string::npos) << option;
}

TEST(GameApp, PlaysTheDemoSceneUntilItQuits) {
    auto store = TempStore();
    RunResult r = RunGame("--store " + store.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Welcome to the lobby from Lobby"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Demo finished"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("Played 91 frames"), std::string::npos) << r.output;
    std::filesystem::remove(store);
}

TEST(GameApp, StopsAfterTheFramesAsked) {
    auto store = TempStore();
    RunResult r = RunGame("--frames 10 --store " + store.string());
    EXPECT_EQ(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find("Played 10 frames"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Demo finished"), std::string::npos);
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

}  // namespace

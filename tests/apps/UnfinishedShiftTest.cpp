#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>

#include "apps/GameRun.h"

namespace {

// The lobby played by a player who leaves the shift undone, from the demo's script cut after its line
// `last`: the game still ends the shift with its summary, without a fault.
class UnfinishedShift : public ::testing::Test {
protected:
    void TearDown() override {
        std::filesystem::remove(script);
        std::filesystem::remove(store);
    }
    // The run's output; its exit code in `exitCode`.
    std::string PlayDemoUntil(const std::string& last, int& exitCode) {
        std::ifstream demo(std::string(GAME_CONTENT_DIR) + "/Scripts/Demo.txt");
        std::ofstream cut(script);
        bool found = false;
        for (std::string line; !found && std::getline(demo, line);) {
            cut << line << "\n";
            found = line == last;
        }
        cut.close();
        EXPECT_TRUE(found) << last;
        const gamerun::RunResult run =
            gamerun::RunGame("--input " + script.string() + " --store " + store.string());
        exitCode = run.exitCode;
        return run.output;
    }
    // Checks the summary of the lobby's shift: every customer its order list announced served or lost, none
    // served by a player who served nobody.
    void ExpectSummary(const std::string& output, bool servedNobody) {
        for (const char* severity : {"[error]", "[assert]", "[exception]"})
            EXPECT_EQ(output.find(severity), std::string::npos) << output;
        std::smatch m;
        ASSERT_TRUE(
            std::regex_search(output, m,
                              std::regex("Shift over: Lobby_1\nCustomers served: (\\d+), lost: (\\d+)\n"
                                         "Hearts: \\d+\nScore: [^\n]+\nStars: \\d/3\n")))
            << output;
        std::ifstream scene(std::string(GAME_CONTENT_DIR) + "/Scenes/Lobby_1.scene.json");
        const size_t announced =
            nlohmann::json::parse(scene)["objects"][0]["components"][1]["fields"]["customerList"].size();
        EXPECT_EQ(std::stoul(m[1]) + std::stoul(m[2]), announced);
        if (servedNobody) {
            EXPECT_EQ(m[1], "0");
        }
    }

    const std::string tag = std::to_string(getpid());
    const std::filesystem::path script =
        std::filesystem::temp_directory_path() / ("unfinished-" + tag + ".txt");
    const std::filesystem::path store =
        std::filesystem::temp_directory_path() / ("unfinished-" + tag + ".db");
};

// Through the intro, its chat and its tutorial, then no tap: every guest is lost, the arrow points at the
// product each asks for (the coffee guest's at the coffee flask), and the shift ends.
TEST_F(UnfinishedShift, AShiftWithoutATapEndsWithItsSummary) {
    int exitCode = -1;
    const std::string output = PlayDemoUntil("on \"Dialogue: Hero: Tap a desk\" tap TutorialDesk1", exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    ExpectSummary(output, true);
    EXPECT_NE(output.find("asks for Coffee at"), std::string::npos) << output;
    EXPECT_NE(output.find("Hint: CoffeeFlask\n"), std::string::npos) << output;
}

// The welcome's swipe game opened and never swiped holds its guest and the hero while the service runs; once
// it is over, the game closes unfinished, the guest leaves and the shift ends.
TEST_F(UnfinishedShift, ASwipeNeverMadeClosesWhenTheServiceIsOverAndTheShiftEnds) {
    int exitCode = -1;
    const std::string output = PlayDemoUntil("at 21200 tap Desk1", exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    ExpectSummary(output, false);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(output, m, std::regex("Simple game: LobbyGame started for (\\w+ \\d+)\n")))
        << output;
    const std::string guest = m[1];
    const size_t started = output.find(m[0]), over = output.find("Message: Service is over!\n"),
                 lost = output.find(guest + " lost\n");
    EXPECT_LT(started, over) << output;
    EXPECT_LT(over, lost) << output;
    EXPECT_LT(lost, output.find("Shift over: Lobby_1")) << output;
    EXPECT_EQ(output.find("Simple game: LobbyGame finished"), std::string::npos) << output;
}

// A lobby played by hand in the window and replayed from its recording: a guest once sent to the closed desk
// left its work behind for the next guest there, and the hero stood still over that desk for the rest of the
// shift. The hero serves on and the shift ends with its summary.
TEST_F(UnfinishedShift, AShiftPlayedByHandInTheWindowReplaysToItsSummary) {
    const std::string recording =
        (std::filesystem::path(GAME_CONTENT_DIR).parent_path() / "tests/apps/fixtures/HandPlayedLobby.txt")
            .string();
    ASSERT_TRUE(std::filesystem::is_regular_file(recording)) << recording;
    const gamerun::RunResult run = gamerun::RunGame("--input " + recording + " --store " + store.string());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    ExpectSummary(run.output, false);
}

}  // namespace

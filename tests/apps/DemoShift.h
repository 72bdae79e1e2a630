#pragma once
// The demo content played by the game's executable, and what the tests read of its printed lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "apps/GameRun.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "level/LevelScheduler.h"
#include "level/ScoreSystem.h"

namespace demoshift {

// The demo content played by the game's executable on this fixture's store file, which the test then
// reads as the next run of the game would.
class DemoShift : public GameTestFixture {
protected:
    DemoShift() { contentDir = GAME_CONTENT_DIR; }

    std::string Play(int& exitCode, const std::string& arguments = {}) {
        runtime.reset();
        store.Close();
        const gamerun::RunResult run = gamerun::RunGame("--store " + file.string() + " " + arguments);
        exitCode = run.exitCode;
        EXPECT_TRUE(store.Open(file));
        runtime = std::make_unique<engine::Runtime>(contentDir, seed);
        return run.output;
    }
};

// The "Screen: " lines of a run, in order.
inline std::vector<std::string> Screens(const std::string& output) {
    std::vector<std::string> screens;
    const std::regex line("(^|\n)Screen: ([^\n]*)");
    for (auto m = std::sregex_iterator(output.begin(), output.end(), line); m != std::sregex_iterator(); ++m)
        screens.push_back((*m)[2]);
    return screens;
}

// The minigame lines of a run ("<time> s  Minigame: ..."), in order.
inline std::vector<std::string> MinigameLines(const std::string& output) {
    std::vector<std::string> lines;
    const std::regex line("[^\n]*Minigame: [^\n]*");
    for (auto m = std::sregex_iterator(output.begin(), output.end(), line); m != std::sregex_iterator(); ++m)
        lines.push_back(m->str());
    return lines;
}

// The run up to the end of the lobby's five summary lines: the first shift, before the map and the bar.
inline std::string LobbyPart(const std::string& output) {
    const size_t summary = output.find("Shift over: Lobby_1\n");
    const size_t stars = summary == std::string::npos ? summary : output.find("Stars: ", summary);
    const size_t end = stars == std::string::npos ? stars : output.find('\n', stars);
    return end == std::string::npos ? output : output.substr(0, end + 1);
}

// The lines are found in the output in this order (each a part of a line or lines).
inline void ExpectInOrder(const std::string& output, std::initializer_list<const char*> lines) {
    size_t at = 0;
    for (const char* line : lines) {
        const size_t found = output.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << output;
        at = found + 1;
    }
}

inline void ExpectNoFault(const std::string& output) {
    for (const char* severity : {"[error]", "[assert]", "[exception]"})
        EXPECT_EQ(output.find(severity), std::string::npos) << output;
}

}  // namespace demoshift

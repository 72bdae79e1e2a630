// The course of the demo's lobby shift: objective, top bar, tray, minigames, customers, hint and mouse.
#include <gtest/gtest.h>

#include "apps/DemoShift.h"

namespace {

using namespace demoshift;

// The objective's gauge from its opening, each new value, then its end; the desk trigger at its minute, with
// no guest at that desk before it; all of it time-stamped like the course and before the summary.
TEST_F(DemoShift, TheObjectiveAndTheTriggerAreFollowedAsTheyHappen) {
    int exitCode = -1;
    const std::string output = Play(exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    std::vector<std::string> objective;
    const std::regex objectiveLine("\\n *([\\d.]+) s  Objective: ServeKeys ([^\\n]*)");
    for (auto m = std::sregex_iterator(output.begin(), output.end(), objectiveLine);
         m != std::sregex_iterator(); ++m)
        objective.push_back((*m)[2]);
    EXPECT_EQ(objective, (std::vector<std::string>{"0/2", "1/2", "2/2", "succeeded"})) << output;
    std::smatch trigger;
    ASSERT_TRUE(std::regex_search(output, trigger, std::regex("\\n *([\\d.]+) s  Trigger: OpenDesk3\\n")))
        << output;
    EXPECT_NEAR(std::stod(trigger[1]), 60.0, 0.05);
    // The third desk opens with the trigger: before it, no guest is sent there, so none asks there.
    const std::string beforeDesk3 = output.substr(0, static_cast<size_t>(trigger.position(0)));
    EXPECT_EQ(beforeDesk3.find(" at Desk3\n"), std::string::npos) << output;
    const size_t summary = output.find("Shift over: Lobby_1");
    ASSERT_NE(summary, std::string::npos);
    EXPECT_LT(output.rfind("Objective: ServeKeys"), summary);
    EXPECT_LT(output.find("Trigger: OpenDesk3"), summary);
    EXPECT_EQ(output.find("Objective: ServeKeys", summary), std::string::npos);
}

// The top bar as the executable prints it: the screen ratio and the bar once the level shows, before the
// first customer; the score markers in order, no more than the stars of the summary; the clock blinking
// before it stops full at the end of the shift; a second run prints the same.
TEST_F(DemoShift, TheTopBarOpensWithTheLevelAndFollowsScoreAndClock) {
    int exitCode = -1;
    const std::string run = Play(exitCode);
    const std::string output = LobbyPart(run);
    EXPECT_EQ(exitCode, 0) << run;
    ExpectNoFault(run);
    const size_t level = output.find("Screen: level Lobby_1");
    const size_t firstArrival = output.find(" arrives\n");
    const size_t ratio = output.find("HUD: screen ratio 16:9, camera size 7\n");
    const size_t bar = output.find("HUD: top bar level 1, story, mouse on\n");
    ASSERT_NE(level, std::string::npos);
    ASSERT_NE(ratio, std::string::npos) << output;
    ASSERT_NE(bar, std::string::npos) << output;
    EXPECT_LT(level, ratio);
    EXPECT_LT(ratio, bar);
    EXPECT_LT(bar, firstArrival);
    std::vector<int> stars;
    const std::regex starLine("HUD: score bar star (\\d)/3 at \\d+\n");
    for (auto m = std::sregex_iterator(output.begin(), output.end(), starLine); m != std::sregex_iterator();
         ++m)
        stars.push_back(std::stoi((*m)[1]));
    std::smatch summaryStars;
    ASSERT_TRUE(std::regex_search(output, summaryStars, std::regex("Stars: (\\d)/3")));
    ASSERT_LE(stars.size(), static_cast<size_t>(std::stoi(summaryStars[1])));
    for (size_t i = 0; i < stars.size(); ++i) EXPECT_EQ(stars[i], static_cast<int>(i) + 1);
    const size_t blinking = output.find("HUD: shift clock blinking\n");
    const size_t stopped = output.find("HUD: shift clock stopped at 100%\n");
    ASSERT_NE(blinking, std::string::npos);
    ASSERT_NE(stopped, std::string::npos);
    EXPECT_LT(blinking, stopped);
    EXPECT_EQ(output.find("HUD: shift clock blinking", blinking + 1), std::string::npos) << "once a shift";
    EXPECT_LT(stopped, output.find("Shift over: Lobby_1"));
    // A next run (the consent already given) shows the same top bar.
    auto hudLines = [](const std::string& text) {
        std::vector<std::string> lines;
        const std::regex hud("[^\n]*HUD: [^\n]*");
        for (auto m = std::sregex_iterator(text.begin(), text.end(), hud); m != std::sregex_iterator(); ++m)
            lines.push_back(m->str());
        return lines;
    };
    EXPECT_EQ(hudLines(LobbyPart(Play(exitCode))), hudLines(output));
}

// The tray's rows as the executable prints them: every preview is later shown full, the coffee from the pot
// reaches the tray, its slot is empty again once the customer is served, and the summary comes after them.
TEST_F(DemoShift, TheTrayRowsFollowPreviewsProductsAndServedSlots) {
    int exitCode = -1;
    const std::string run = Play(exitCode);
    const std::string output = LobbyPart(run);
    EXPECT_EQ(exitCode, 0) << output;
    std::vector<std::vector<std::string>> rows;
    const std::regex line("\\n *[0-9]+\\.[0-9]{3} s  Tray: ([^\\n]*)");
    for (auto m = std::sregex_iterator(output.begin(), output.end(), line); m != std::sregex_iterator();
         ++m) {
        std::vector<std::string> cells;
        const std::string row = (*m)[1];
        for (size_t start = 0;;) {
            const size_t comma = row.find(", ", start);
            cells.push_back(row.substr(start, comma - start));
            if (comma == std::string::npos) break;
            start = comma + 2;
        }
        EXPECT_EQ(cells.size(), 3u) << row;
        rows.push_back(cells);
    }
    ASSERT_FALSE(rows.empty()) << output;
    EXPECT_EQ(rows.front(), (std::vector<std::string>{"-", "-", "-"}));
    auto shownFullAfter = [&](size_t from, const std::string& product) {
        for (size_t i = from; i < rows.size(); ++i)
            if (std::find(rows[i].begin(), rows[i].end(), product) != rows[i].end()) return i;
        return rows.size();
    };
    for (size_t i = 0; i < rows.size(); ++i) {
        for (const std::string& cell : rows[i]) {
            if (cell.front() != '(') continue;
            EXPECT_LT(shownFullAfter(i + 1, cell.substr(1, cell.size() - 2)), rows.size())
                << cell << " in row " << i;
        }
    }
    const size_t coffee = shownFullAfter(0, "Coffee");
    ASSERT_LT(coffee, rows.size()) << output;
    bool emptiedAgain = false;
    for (size_t i = coffee + 1; i < rows.size(); ++i)
        emptiedAgain |= std::find(rows[i].begin(), rows[i].end(), "Coffee") == rows[i].end();
    EXPECT_TRUE(emptiedAgain) << output;
    EXPECT_LT(output.rfind("Tray: "), output.find("Shift over: Lobby_1")) << "the summary lines stay last";
    // In each later shift too, up to the next level's scene (which shows its empty tray before its shift).
    for (const std::string level : {"Bar_1", "Office_1", "Hotel_1", "Hotel_2"}) {
        const size_t started = run.find("Shift started: " + level + "\n");
        ASSERT_NE(started, std::string::npos) << level;
        const std::string shift = run.substr(started, run.find("Screen: level ", started) - started);
        const size_t over = shift.find("Shift over: " + level);
        ASSERT_NE(over, std::string::npos) << level;
        EXPECT_EQ(shift.find("Tray: ", over), std::string::npos) << level;
    }
}

// The first customer's check-in opens the find-item minigame; the script taps a decoy, then the key: the
// game starts and is won once, between the customer's arrival and its served line, and the summary comes
// after it.
TEST_F(DemoShift, TheFirstCheckInPlaysTheFindItemMinigameAndWinsIt) {
    int exitCode = -1;
    const std::string output = Play(exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    std::vector<std::string> lines = MinigameLines(output);
    std::erase_if(lines,
                  [](const std::string& l) { return l.find("Minigame: FindKey ") == std::string::npos; });
    ASSERT_EQ(lines.size(), 2u) << output;
    EXPECT_NE(lines[0].find("Minigame: FindKey started for Family 1"), std::string::npos) << lines[0];
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        lines[1], m, std::regex("Minigame: FindKey won after (\\d+\\.\\d) s, hearts (\\d+), score (\\d+)$")))
        << lines[1];
    // The level clock held while it was open; the play took game time all the same.
    EXPECT_GT(std::stod(m[1]), 0.5) << lines[1];
    EXPECT_GE(std::stoi(m[2]), 1);
    EXPECT_GT(std::stoi(m[3]), 0);
    const size_t arrives = output.find("Family 1 arrives"), started = output.find(lines[0]),
                 won = output.find(lines[1]), served = output.find("Family 1 served"),
                 summary = output.find("Shift over: Lobby_1");
    EXPECT_LT(arrives, started);
    EXPECT_LT(started, won);
    EXPECT_LT(won, served);
    EXPECT_LT(served, summary);
    EXPECT_NE(served, std::string::npos) << output;
}

// The second customer's form at Desk1 is the check lobby minigame; the script ticks its three boxes: it
// starts for that customer, is won once, and the customer is then served, before the summary.
TEST_F(DemoShift, TheSecondDeskCustomerPlaysTheCheckLobbyMinigameAndIsThenServed) {
    int exitCode = -1;
    const std::string output = Play(exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    std::smatch asked;
    ASSERT_TRUE(std::regex_search(output, asked, std::regex("(\\w+ \\d+) asks for CheckLobbyForm at Desk1")))
        << output;
    const std::string customer = asked[1];
    std::vector<std::string> lines = MinigameLines(output);
    std::erase_if(lines,
                  [](const std::string& l) { return l.find("Minigame: CheckLobby ") == std::string::npos; });
    ASSERT_EQ(lines.size(), 2u) << output;
    EXPECT_NE(lines[0].find("Minigame: CheckLobby started for " + customer), std::string::npos) << lines[0];
    std::smatch m;
    ASSERT_TRUE(std::regex_search(
        lines[1], m,
        std::regex("Minigame: CheckLobby won after (\\d+\\.\\d) s, hearts (\\d+), score (\\d+)$")))
        << lines[1];
    // The level clock held while it was open; the play took game time all the same.
    EXPECT_GT(std::stod(m[1]), 0.5) << lines[1];
    EXPECT_GE(std::stoi(m[2]), 1);
    EXPECT_GT(std::stoi(m[3]), 0);
    const size_t asks = static_cast<size_t>(asked.position(0)), started = output.find(lines[0]),
                 won = output.find(lines[1]), served = output.find(customer + " served"),
                 summary = output.find("Shift over: Lobby_1");
    EXPECT_LT(asks, started);
    EXPECT_LT(started, won);
    EXPECT_LT(won, served);
    EXPECT_LT(served, summary);
    EXPECT_NE(served, std::string::npos) << output;
}

// The customer who asks for stamped forms plays the drag minigame: the script drags both forms onto the
// tray, the game starts and is won once, and the customer is then served before the summary.
TEST_F(DemoShift, TheStampFormsCustomerPlaysTheDragMinigameAndWinsIt) {
    int exitCode = -1;
    const std::string output = Play(exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(output, m, std::regex("(\\w+ \\d+) asks for StampForms at Desk\\d")))
        << output;
    const std::string customer = m[1];
    std::vector<std::string> lines = MinigameLines(output);
    std::erase_if(lines,
                  [](const std::string& l) { return l.find("Minigame: StampForms ") == std::string::npos; });
    ASSERT_EQ(lines.size(), 2u) << output;
    EXPECT_NE(lines[0].find("Minigame: StampForms started for " + customer), std::string::npos) << lines[0];
    ASSERT_TRUE(std::regex_search(
        lines[1], m,
        std::regex("Minigame: StampForms won after (\\d+\\.\\d) s, hearts (\\d+), score (\\d+)$")))
        << lines[1];
    EXPECT_GT(std::stod(m[1]), 0.5) << lines[1];
    EXPECT_GE(std::stoi(m[2]), 1);
    const size_t started = output.find(lines[0]), won = output.find(lines[1]),
                 served = output.find(customer + " served"), summary = output.find("Shift over: Lobby_1");
    EXPECT_LT(started, won);
    EXPECT_LT(won, served);
    EXPECT_LT(served, summary);
    EXPECT_NE(served, std::string::npos) << output;
}

// A desk customer's welcome service is the lobby's simple game of two swipes, which the script drags: it
// starts, ends as a quick action, and the customer is then served.
TEST_F(DemoShift, ADeskCustomerPlaysTheSimpleGameAndIsThenServed) {
    int exitCode = -1;
    const std::string output = Play(exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(output, m, std::regex("Simple game: LobbyGame started for (\\w+ \\d+)\n")))
        << output;
    const std::string customer = m[1];
    const size_t started = output.find(m[0]),
                 finished = output.find("Simple game: LobbyGame finished, quick action\n"),
                 served = output.find(customer + " served"), summary = output.find("Shift over: Lobby_1");
    EXPECT_LT(output.find(customer + " asks for WelcomeSwipe"), started);
    EXPECT_LT(started, finished);
    EXPECT_LT(finished, served);
    EXPECT_LT(served, summary);
    EXPECT_NE(served, std::string::npos) << output;
}

// The course names each customer by its kind and a number in arrival order, says what it asks for at which
// station after it arrives, and ends each visit once, served (golden ones said so) or lost.
TEST_F(DemoShift, TheCourseNamesEachCustomerByKindAndSaysWhatItAsksWhere) {
    int exitCode = -1;
    const std::string output = LobbyPart(Play(exitCode));
    EXPECT_EQ(exitCode, 0) << output;
    const std::regex courseLine(
        "\\n *[\\d.]+ s  ((\\w+) (\\d+)) (arrives|asks for ([^\\n]+) at (\\w+)|served, "
        "(\\d+) hearts?( \\+ golden)?|lost)(?=\\n)");
    std::map<std::string, int> lastOfKind;
    std::map<std::string, std::string> state;  // per customer: arrived, asked, ended
    int golden = 0, asked = 0;
    for (auto c = std::sregex_iterator(output.begin(), output.end(), courseLine); c != std::sregex_iterator();
         ++c) {
        const std::string name = (*c)[1], kind = (*c)[2], what = (*c)[4];
        if (kind == "Objective" || kind == "Trigger") continue;
        if (what == "arrives") {
            EXPECT_TRUE(kind == "Businessman" || kind == "Tourist" || kind == "Family") << name;
            EXPECT_EQ(std::stoi((*c)[3]), ++lastOfKind[kind]) << name << " out of arrival order";
            EXPECT_FALSE(state.count(name)) << name << " arrives twice";
            state[name] = "arrived";
        } else if (what.rfind("asks for", 0) == 0 && (*c)[6] == "Lift") {
            // The lift rider's second order, after its check-in.
            EXPECT_EQ(state[name], "asked") << name;
            EXPECT_EQ((*c)[5], "LiftRide") << what;
        } else if (what.rfind("asks for", 0) == 0) {
            EXPECT_EQ(state[name], "arrived") << name;
            EXPECT_TRUE((*c)[6] == "Desk1" || (*c)[6] == "Desk2" || (*c)[6] == "Desk3") << what;
            EXPECT_TRUE((*c)[5] == "Key" || (*c)[5] == "CheckIn" || (*c)[5] == "KeyHunt" ||
                        (*c)[5] == "Coffee" || (*c)[5] == "WelcomeSwipe" || (*c)[5] == "CheckLobbyForm" ||
                        (*c)[5] == "StampForms")
                << what;
            state[name] = "asked";
            ++asked;
        } else {
            EXPECT_EQ(state[name], what == "lost" ? state[name] : "asked") << name << " served unasked";
            EXPECT_NE(state[name], "ended") << name << " ends twice";
            if ((*c)[8].matched) {
                ++golden;
                EXPECT_EQ((*c)[7], "5") << name;
            }
            state[name] = "ended";
        }
    }
    EXPECT_EQ(state.size(), 13u) << output;
    for (const auto& [name, last] : state) EXPECT_EQ(last, "ended") << name;
    EXPECT_GE(asked, 9);
    EXPECT_GE(golden, 1) << output;
}

// While the player idles with a customer asking for a key the hero does not carry, the hint arrow shows
// at the KeyBox and hides once it is tapped. The lobby's mouse peeks out a minute into the shift and the
// script taps it: one find of the level's one, printed while it is out and before the summary; the level's
// best finds and its result keep it.
TEST_F(DemoShift, TheHintPointsAtTheKeysAndTheLobbyMouseIsFoundAndStored) {
    int exitCode = -1;
    const std::string run = Play(exitCode);
    EXPECT_EQ(exitCode, 0) << run;
    ExpectNoFault(run);
    const std::string lobby = LobbyPart(run);
    const size_t shown = lobby.find("s  Hint: KeyBox\n");
    ASSERT_NE(shown, std::string::npos) << lobby;
    const size_t asked = lobby.rfind(" asks for Key at ", shown);
    EXPECT_NE(asked, std::string::npos) << "a customer waits for a key";
    const size_t hidden = lobby.find("s  Hint: hidden\n", shown);
    ASSERT_NE(hidden, std::string::npos) << lobby;
    EXPECT_EQ(lobby.find("s  Hint: ", shown + 1), hidden) << "nothing between the arrow and its hiding";
    EXPECT_LT(lobby.rfind("Hint: "), lobby.find("Shift over: Lobby_1"));
    std::smatch m;
    ASSERT_TRUE(std::regex_search(lobby, m, std::regex("\\n *([\\d.]+) s  Mouse: found 1/1\\n"))) << lobby;
    EXPECT_GE(std::stod(m[1]), 60.0);
    EXPECT_LT(std::stod(m[1]), 63.0) << "found while it shows";
    EXPECT_EQ(lobby.find("Mouse: ", static_cast<size_t>(m.position(0)) + m.length(0)), std::string::npos);
    EXPECT_LT(static_cast<size_t>(m.position(0)), lobby.find("Shift over: Lobby_1"));
    EXPECT_EQ(KTN::PlayerData::LoadInt("BalanceFrog_Lobby_1", 0), 1);
    const auto result = ScoreSystem::GetLevelResultForKey("Lobby_Lobby_1_result");
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->mouseFound);
}

}  // namespace

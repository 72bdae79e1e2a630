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

namespace {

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
std::vector<std::string> Screens(const std::string& output) {
    std::vector<std::string> screens;
    const std::regex line("(^|\n)Screen: ([^\n]*)");
    for (auto m = std::sregex_iterator(output.begin(), output.end(), line); m != std::sregex_iterator(); ++m)
        screens.push_back((*m)[2]);
    return screens;
}

// The minigame lines of a run ("<time> s  Minigame: ..."), in order.
std::vector<std::string> MinigameLines(const std::string& output) {
    std::vector<std::string> lines;
    const std::regex line("[^\n]*Minigame: [^\n]*");
    for (auto m = std::sregex_iterator(output.begin(), output.end(), line); m != std::sregex_iterator(); ++m)
        lines.push_back(m->str());
    return lines;
}

// The run up to the end of the lobby's five summary lines: the first shift, before the map and the bar.
std::string LobbyPart(const std::string& output) {
    const size_t summary = output.find("Shift over: Lobby_1\n");
    const size_t stars = summary == std::string::npos ? summary : output.find("Stars: ", summary);
    const size_t end = stars == std::string::npos ? stars : output.find('\n', stars);
    return end == std::string::npos ? output : output.substr(0, end + 1);
}

// The lines are found in the output in this order (each a part of a line or lines).
void ExpectInOrder(const std::string& output, std::initializer_list<const char*> lines) {
    size_t at = 0;
    for (const char* line : lines) {
        const size_t found = output.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << output;
        at = found + 1;
    }
}

void ExpectNoFault(const std::string& output) {
    for (const char* severity : {"[error]", "[assert]", "[exception]"})
        EXPECT_EQ(output.find(severity), std::string::npos) << output;
}

TEST_F(DemoShift, PlaysToItsEndPrintsTheSummaryAndStoresTheResult) {
    int exitCode = -1;
    const std::string output = Play(exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    ExpectNoFault(output);

    // From the splash, past the scripted accept of the consent screen, to the world map and into the level;
    // the objective's gauge shows again once the minigame's window, then the simple game's popups, have
    // closed over it.
    EXPECT_EQ(Screens(output), (std::vector<std::string>{"consent",
                                                         "splash picture Splash/Studio.png",
                                                         "splash video Videos/Logo.mp4",
                                                         "intro video Videos/Intro.mp4",
                                                         "world map WorldMap",
                                                         "popup WorldMapLevelPopup",
                                                         "level Lobby_1",
                                                         "animatic Videos/Lobby_1_Flashback.mp4",
                                                         "popup PhoneRurodozMessenger",
                                                         "popup ObjectiveGauge",
                                                         "popup FindKeyWindow",
                                                         "popup ObjectiveGauge",
                                                         "popup CheckLobbyWindow",
                                                         "popup ObjectiveGauge",
                                                         "popup SwipePopup",
                                                         "popup ObjectiveGauge",
                                                         "popup TierPopup",
                                                         "popup ObjectiveGauge",
                                                         "popup StampFormsWindow",
                                                         "popup ObjectiveGauge",
                                                         "popup EndOfShift",
                                                         "world map WorldMap",
                                                         "popup WorldMapLevelPopup",
                                                         "popup BuyUpgradeTabbedPopup",
                                                         "popup ShopBuyPopup",
                                                         "popup BuyUpgradeTabbedPopup",
                                                         "level Bar_1",
                                                         "popup ObjectiveGauge",
                                                         "popup ChampagneWindow",
                                                         "popup ObjectiveGauge",
                                                         "popup EndOfShift"}))
        << output;
    const size_t subtitle = output.find("Subtitle: Every shift starts with a smile.\n");
    EXPECT_LT(output.find("Screen: intro video"), subtitle);
    EXPECT_LT(subtitle, output.find("Screen: world map"));
    EXPECT_LT(output.find("Screen: level Lobby_1"), output.find("Shift started: Lobby_1"));
    // The lobby's intro plays before the shift starts.
    const size_t introStarted = output.find("Cinematic: intro Lobby_1_Intro\n");
    const size_t introFinished = output.find("Cinematic: intro finished\n");
    EXPECT_LT(output.find("Screen: level Lobby_1"), introStarted) << output;
    EXPECT_LT(introStarted, introFinished) << output;
    EXPECT_LT(introFinished, output.find("Shift started: Lobby_1")) << output;

    std::smatch m;
    const std::regex summary(
        "Shift over: Lobby_1\nCustomers served: (\\d+), lost: (\\d+)\nHearts: (\\d+)\nScore: ([\\d,]+)"
        " \\(([^)\n]*)\\)\nStars: (\\d+)/3\n");
    ASSERT_TRUE(std::regex_search(output, m, summary)) << output;
    const int served = std::stoi(m[1]), lost = std::stoi(m[2]), hearts = std::stoi(m[3]);
    const int score = std::stoi(std::regex_replace(m[4].str(), std::regex(","), ""));
    const int stars = std::stoi(m[6]);
    // The score's parts, named by their source, sum to the score; the hearts earn most of it.
    const std::string parts = m[5];
    int sum = 0;
    std::map<std::string, int> bySource;
    const std::regex part("([a-z ]+) ([\\d,]+)(, |$)");
    for (auto p = std::sregex_iterator(parts.begin(), parts.end(), part); p != std::sregex_iterator(); ++p) {
        const int points = std::stoi(std::regex_replace((*p)[2].str(), std::regex(","), ""));
        bySource[(*p)[1]] = points;
        sum += points;
    }
    EXPECT_EQ(sum, score) << parts;
    EXPECT_GT(bySource["hearts"], score / 2) << parts;

    // Every customer the order list announced was served or lost.
    std::ifstream scene(std::string(GAME_CONTENT_DIR) + "/Scenes/Lobby_1.scene.json");
    const nlohmann::json level = nlohmann::json::parse(scene);
    const size_t announced = level["objects"][0]["components"][1]["fields"]["customerList"].size();
    EXPECT_EQ(static_cast<size_t>(served + lost), announced);
    // The demo plays the shift well, not flawlessly: most served, one lost at least, two or three stars.
    EXPECT_GE(served, 7);
    EXPECT_GE(lost, 1);
    EXPECT_GT(score, 0);
    EXPECT_GE(hearts, served);

    auto* balancing = runtime->GetResources().Load<LevelBalancing>("Levels/Lobby_1");
    ASSERT_NE(balancing, nullptr);
    EXPECT_EQ(stars, LevelScheduler::GetStarsObtained(balancing, score));
    EXPECT_GE(stars, 2);
    EXPECT_LE(stars, 3);
    const auto result = ScoreSystem::GetLevelResultForKey("Lobby_Lobby_1_result");
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->starsReached, stars);
    EXPECT_TRUE(result->objectiveCompleted);

    // The result popup reports its stars and rewards before the summary: a first play pays every star and
    // the objective's diamond.
    std::smatch r;
    const std::regex resultLine(
        "Result: (\\d+) stars, money \\+(\\d+) \\((\\d+)\\), diamonds \\+(\\d+) \\((\\d+)\\)\n");
    ASSERT_TRUE(std::regex_search(output, r, resultLine)) << output;
    EXPECT_LT(static_cast<size_t>(r.position(0)), output.find("Shift over: Lobby_1"));
    EXPECT_EQ(std::stoi(r[1]), stars);
    EXPECT_EQ(r[2], r[3]);
    const GameParameters* parameters = GameParameters::Instance();
    ASSERT_NE(parameters, nullptr);
    EXPECT_EQ(std::stoi(r[2]), stars * parameters->moneyForEachStarReached);
    EXPECT_EQ(r[4], "1");
    EXPECT_EQ(r[5], "1");
}

// The centred messages and floating texts as the player sees them: the start of service right after the
// shift starts, one message per star reached in order, the end of service after the last arrival and before
// the result.
TEST_F(DemoShift, TheFeedbackMessagesFollowTheShift) {
    int exitCode = -1;
    const std::string output = Play(exitCode);
    ASSERT_EQ(exitCode, 0) << output;
    std::vector<std::string> course;  // the lobby shift's own lines, from its start to its summary
    const std::regex stamped("^ *[0-9.]+ s  (.*)$");
    const size_t from = output.find("Shift started: Lobby_1"), to = output.find("Shift over: Lobby_1");
    ASSERT_NE(to, std::string::npos) << output;
    std::istringstream lines(output.substr(from, to - from));
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_match(line, m, stamped)) course.push_back(m[1]);
    }
    ASSERT_FALSE(course.empty()) << output;
    EXPECT_EQ(course.front(), "Message: Service starts!");

    std::vector<std::string> starMessages;
    for (const std::string& line : course)
        if (std::regex_match(line, std::regex("Message: \\d+ stars?!"))) starMessages.push_back(line);
    std::smatch summary;
    const std::string lobbySummary = output.substr(to);
    ASSERT_TRUE(std::regex_search(lobbySummary, summary, std::regex("\nStars: (\\d+)/3\n"))) << output;
    const int stars = std::stoi(summary[1]);
    const std::vector<std::string> expected = {"Message: 1 star!", "Message: 2 stars!", "Message: 3 stars!"};
    EXPECT_EQ(starMessages, std::vector<std::string>(expected.begin(), expected.begin() + stars));

    const auto end = std::find(course.begin(), course.end(), "Message: Service is over!");
    ASSERT_NE(end, course.end()) << output;
    EXPECT_EQ(
        std::find_if(end, course.end(), [](const std::string& line) { return line.ends_with(" arrives"); }),
        course.end())
        << "no arrival after the end of service";
    EXPECT_LT(output.find("Message: Service is over!"), output.find("Result: ")) << output;
    EXPECT_NE(std::find(course.begin(), course.end(), "Text: Quick service!"), course.end()) << output;
    EXPECT_NE(std::find(course.begin(), course.end(), "Text: Objective done! +50"), course.end()) << output;
}

// The last guest checks in, then asks for the lift: the script taps the lift and the guest's floor on
// the keypad, the lift departs with the guest and comes back, and the guest steps out to pay.
TEST_F(DemoShift, TheLiftTakesTheLastGuestUpAndBringsItBackToPay) {
    int exitCode = -1;
    const std::string output = LobbyPart(Play(exitCode));
    ASSERT_EQ(exitCode, 0) << output;
    const std::regex arrival("\\n *[\\d.]+ s  ([^\\n]+) arrives\\n");
    std::string rider;
    for (auto m = std::sregex_iterator(output.begin(), output.end(), arrival); m != std::sregex_iterator();
         ++m)
        rider = (*m)[1];
    ASSERT_FALSE(rider.empty()) << output;
    const size_t departs = output.find("Lift: departs, 1 inside\n");
    const size_t back = output.find("Lift: back\n");
    ASSERT_NE(departs, std::string::npos) << output;
    ASSERT_NE(back, std::string::npos) << output;
    EXPECT_LT(departs, back);
    EXPECT_EQ(output.find("Lift: departs", departs + 1), std::string::npos) << "one trip";
    EXPECT_LT(output.find(rider + " asks for CheckIn"), departs) << output;
    EXPECT_NE(output.find(rider + " served", back), std::string::npos) << output;
}

// The intro's characters speak and a flashback plays inside it; the dialogue skip taps hand on each line.
TEST_F(DemoShift, TheIntroSpeaksAndPlaysItsFlashbackInOrder) {
    int exitCode = -1;
    const std::string output = Play(exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    ExpectNoFault(output);
    ExpectInOrder(
        output,
        {"Cinematic: intro Lobby_1_Intro\n", "Dialogue: Froggy: Morning! The guests are on their way.\n",
         "Screen: animatic Videos/Lobby_1_Flashback.mp4\n", "Subtitle: The day the hotel opened.\n",
         "Dialogue: Hero: Then let's open the desks.\n", "Cinematic: intro finished\n",
         "Shift started: Lobby_1\n"});
}

// Inside the intro Froggy chats on the hero's phone: two messages, the hero's answer sent by a tap, and the
// closing tap, which unlocks the chat before the intro ends. In the shift each checkout's likes fly to the
// meter: every change is told with its level time, the third completes the first tier (30), whose popup the
// script taps shut, and the shift goes on. The store keeps the likes, the tier and the unlocked chat.
TEST_F(DemoShift, TheIntroChatsOnThePhoneAndTheShiftsLikesCompleteATier) {
    int exitCode = -1;
    const std::string output = Play(exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    ExpectNoFault(output);
    ExpectInOrder(output,
                  {"Dialogue: Hero: ", "Screen: popup PhoneRurodozMessenger\n",
                   "Chat: Froggy: Guests love a quick hand.\n",
                   "Chat: Froggy: Serve them well and they post about it.\n",
                   "Chat: Hero: Then I'll be quick!\n", "Phone: chat LobbyIntro unlocked\n",
                   "Cinematic: intro finished\n", "Shift started: Lobby_1\n", "s  Likes: 10 (+10)\n",
                   "s  Likes: 20 (+10)\n", "s  Likes: 30 (+10)\n", "s  Likes: tier Newcomer completed\n",
                   "Screen: popup TierPopup\n", "s  Likes: 40 (+10)\n", "Shift over: Lobby_1\n"});
    const std::string lobby = LobbyPart(output);
    // A message is told once, when its text shows, not while its bubble still types.
    const std::regex chatLine("\nChat: ");
    EXPECT_EQ(
        std::distance(std::sregex_iterator(lobby.begin(), lobby.end(), chatLine), std::sregex_iterator()), 3)
        << lobby;
    // Each change adds to the total the line before it said; the tier line has the time of its change.
    std::smatch m;
    const std::regex change("\n *([\\d.]+) s  Likes: (\\d+) \\(\\+(\\d+)\\)(?=\n)");
    int total = 0, changes = 0;
    for (auto c = std::sregex_iterator(lobby.begin(), lobby.end(), change); c != std::sregex_iterator();
         ++c) {
        EXPECT_EQ(std::stoi((*c)[2]), total + std::stoi((*c)[3])) << c->str();
        total = std::stoi((*c)[2]);
        ++changes;
    }
    EXPECT_GE(changes, 3);
    ASSERT_TRUE(std::regex_search(lobby, m,
                                  std::regex("\n *([\\d.]+) s  Likes: 30 \\(\\+10\\)\n *([\\d.]+) s  "
                                             "Likes: tier Newcomer completed\nScreen: popup TierPopup\n")))
        << lobby;
    EXPECT_EQ(m[1], m[2]);
    EXPECT_EQ(lobby.find("Likes: tier", static_cast<size_t>(m.position(0)) + m.length(0)), std::string::npos)
        << "one tier a shift of a new profile";
    EXPECT_EQ(KTN::PlayerData::LoadInt("SmcValue_key", 0), total);
    EXPECT_EQ(KTN::PlayerData::LoadInt("SmcTier_key", 0), 1);
    EXPECT_EQ(KTN::PlayerData::LoadInt("Rurodoz_chat_key_unlocked_LobbyIntro", 0), 1);
    EXPECT_EQ(KTN::PlayerData::LoadInt("Rurodoz_chat_key", 0), 1);
    // The next run on the same store completes the next tier at its second checkout, taps that popup shut
    // too and plays to the end; its chat is not unlocked a second time.
    const std::string next = Play(exitCode);
    EXPECT_EQ(exitCode, 0) << next;
    ExpectNoFault(next);
    EXPECT_NE(next.find("Likes: tier Regular completed\nScreen: popup TierPopup\n"), std::string::npos)
        << next;
    EXPECT_NE(next.find("Chat: Hero: Then I'll be quick!\n"), std::string::npos) << next;
    EXPECT_EQ(next.find("Phone: chat "), std::string::npos) << next;
    EXPECT_NE(next.find("Shift over: Bar_1\n"), std::string::npos) << next;
}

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
    EXPECT_LT(run.rfind("Tray: "), run.find("Shift over: Bar_1")) << "in each shift";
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
    ASSERT_TRUE(
        std::regex_search(lines[1], m, std::regex("Minigame: FindKey won, hearts (\\d+), score (\\d+)$")))
        << lines[1];
    EXPECT_GE(std::stoi(m[1]), 1);
    EXPECT_GT(std::stoi(m[2]), 0);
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
    ASSERT_TRUE(
        std::regex_search(lines[1], m, std::regex("Minigame: CheckLobby won, hearts (\\d+), score (\\d+)$")))
        << lines[1];
    EXPECT_GE(std::stoi(m[1]), 1);
    EXPECT_GT(std::stoi(m[2]), 0);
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
    ASSERT_TRUE(
        std::regex_search(lines[1], m, std::regex("Minigame: StampForms won, hearts (\\d+), score (\\d+)$")))
        << lines[1];
    EXPECT_GE(std::stoi(m[1]), 1);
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
        "(\\d+) hearts( \\+ golden)?|lost)(?=\\n)");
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

// The lobby starts from its node on the world map and the level popup's Play. Continue on the lobby's result
// goes back to the world map: the first chapter, the lobby's node revealing the stars just earned, the bar's
// node unlocking after it; then the bar's node, Shop on its level popup, the plant's tile and its upgrade,
// paid with 200 of the lobby's 300 gold, and Play. The bar's level names the bought plant before its shift
// starts, and the store keeps the 100 gold left, plus what the bar pays.
TEST_F(DemoShift, TheMapStartsBothLevelsFromTheirNodesAndTheShopSellsThePlantBetween) {
    int exitCode = -1;
    const std::string output = Play(exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    ExpectNoFault(output);
    ExpectInOrder(output,
                  {"Screen: world map WorldMap\nMap: chapter 1\n", "Screen: popup WorldMapLevelPopup\n",
                   "Screen: level Lobby_1\n", "Shift started: Lobby_1\n"});
    const std::string lobby = LobbyPart(output);
    ASSERT_NE(lobby.size(), output.size()) << output;
    const std::string map = output.substr(lobby.size());
    EXPECT_TRUE(map.starts_with(
        "Screen: world map WorldMap\nMap: chapter 1\nMap: Lobby_1 shows 3 stars\nMap: Bar_1 unlocked\n"))
        << output;
    ExpectInOrder(map, {"Map: Bar_1 unlocked\n", "Screen: popup WorldMapLevelPopup\n",
                        "Screen: popup BuyUpgradeTabbedPopup\n", "Screen: popup ShopBuyPopup\n",
                        "Shop: bought Plant level 1 for 200 gold, 100 left\n", "Screen: level Bar_1\n",
                        "Shop: Plant level 1\nShift started: Bar_1\n"});
    EXPECT_NE(lobby.find("Stars: 3/3\n"), std::string::npos) << "the map shows what the shift earned";
    EXPECT_NE(lobby.find("money +300 (300)"), std::string::npos) << lobby;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(map, m, std::regex("Result: \\d+ stars, money \\+(\\d+) "))) << map;
    EXPECT_EQ(KTN::PlayerData::LoadInt("PlayerMoney", 0), 100 + std::stoi(m[1]));
}

// The bar's shift: a cocktail's two compound steps, its mixing, readiness and the hero taking it, the tray
// carrying it to a served customer, the cocktail objective to its end, then the bar's own summary last.
// Both levels' results are stored and the total stars add them up.
TEST_F(DemoShift, TheBarShiftMixesCocktailsServesThemAndEndsTheRun) {
    int exitCode = -1;
    const std::string output = Play(exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    ExpectNoFault(output);
    size_t at = output.find("Shift started: Bar_1\n");
    ASSERT_NE(at, std::string::npos) << output;
    for (const char* line :
         {"Objective: Cocktails 0/2\n", "Compound: GreenLime 1/2\n", "Compound: GreenLime 2/2\n",
          "Cocktail: GreenLime mixing\n", "Cocktail: GreenLime ready\n", "Objective: Cocktails 1/2\n",
          "Cocktail: GreenLime taken\n", "Tray: GreenLime, -, -\n", " served, ", "Objective: Cocktails 2/2\n",
          "Objective: Cocktails succeeded\n", "Shift over: Bar_1\n"}) {
        const size_t found = output.find(line, at);
        ASSERT_NE(found, std::string::npos) << line << output;
        at = found + 1;
    }
    std::smatch m;
    const std::regex summary(
        "Shift over: Bar_1\nCustomers served: (\\d+), lost: (\\d+)\nHearts: \\d+\nScore: [^\n]+\nStars: "
        "(\\d)/3\nPlayed \\d+ frames [^\n]*\n$");
    ASSERT_TRUE(std::regex_search(output, m, summary)) << "the bar's summary ends the run\n" << output;
    EXPECT_GE(std::stoi(m[1]), 2);
    const int barStars = std::stoi(m[3]);
    EXPECT_GE(barStars, 1);
    const auto bar = ScoreSystem::GetLevelResultForKey("Bar_Bar_1_result");
    const auto lobby = ScoreSystem::GetLevelResultForKey("Lobby_Lobby_1_result");
    ASSERT_TRUE(bar.has_value() && lobby.has_value());
    EXPECT_EQ(bar->starsReached, barStars);
    EXPECT_TRUE(bar->objectiveCompleted);
    EXPECT_EQ(ScoreSystem::GetTotalStars(), lobby->starsReached + barStars);
}

// The bar's third customer takes champagne with the cocktail: the hand-over starts the champagne minigame
// for that customer, the script's tap inside the glass's range wins it, and the customer is then served,
// all within the bar's shift.
TEST_F(DemoShift, TheBarCheckoutPlaysTheChampagneMinigameAndWinsIt) {
    int exitCode = -1;
    const std::string output = Play(exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    ExpectNoFault(output);
    const size_t shift = output.find("Shift started: Bar_1\n");
    ASSERT_NE(shift, std::string::npos) << output;
    std::vector<std::string> lines = MinigameLines(output.substr(shift));
    std::erase_if(lines,
                  [](const std::string& l) { return l.find("Minigame: Champagne ") == std::string::npos; });
    ASSERT_EQ(lines.size(), 2u) << output;
    std::smatch m;
    ASSERT_TRUE(std::regex_search(lines[0], m, std::regex("Minigame: Champagne started for (\\w+ \\d+)$")))
        << lines[0];
    const std::string customer = m[1];
    ASSERT_TRUE(
        std::regex_search(lines[1], m, std::regex("Minigame: Champagne won, hearts (\\d+), score (\\d+)$")))
        << lines[1];
    EXPECT_GE(std::stoi(m[1]), 1);
    EXPECT_GT(std::stoi(m[2]), 0);
    const size_t started = output.find(lines[0], shift), won = output.find(lines[1], shift),
                 served = output.find(customer + " served", shift),
                 summary = output.find("Shift over: Bar_1");
    EXPECT_LT(output.find(customer + " asks for", shift), started);
    EXPECT_LT(started, won);
    EXPECT_LT(won, served);
    EXPECT_LT(served, summary);
}

// The next runs on the same store: the consent was given, so the splash starts at its picture, and the
// scripted tap that accepted it lands on nothing. The bar's node, played before, takes its tap once the
// strip has eased past it and back; the plant is maxed, so its buy popup only closes, nothing is bought,
// and the bar still starts with the plant of the first run.
TEST_F(DemoShift, ANextRunSkipsTheGivenConsentAndStillEndsWithoutAFault) {
    int exitCode = -1;
    const std::vector<std::string> firstMinigame = MinigameLines(Play(exitCode));
    for (int run = 2; run <= 3; ++run) {
        const int money = KTN::PlayerData::LoadInt("PlayerMoney", 0);
        const std::string output = Play(exitCode);
        EXPECT_EQ(MinigameLines(output), firstMinigame) << "the minigame plays the same";
        EXPECT_EQ(exitCode, 0) << "run " << run << output;
        ExpectNoFault(output);
        const std::vector<std::string> screens = Screens(output);
        ASSERT_FALSE(screens.empty()) << output;
        EXPECT_EQ(screens.front(), "splash picture Splash/Studio.png");
        ExpectInOrder(output, {"Screen: popup ShopBuyPopup\n", "Screen: popup BuyUpgradeTabbedPopup\n",
                               "Screen: level Bar_1\n", "Shop: Plant level 1\nShift started: Bar_1\n",
                               "Shift over: Bar_1\n"});
        EXPECT_EQ(output.find("Shop: bought"), std::string::npos) << output;
        EXPECT_EQ(KTN::PlayerData::LoadInt("PlayerMoney", 0), money) << "a replay earns no new stars";
    }
}

// F5 on the world map runs the cheat its settings bind to it: repeating the last cheat, which finds none.
// The game prints both messages as they show; a release build has no cheats and prints neither.
TEST_F(DemoShift, F5OnTheMapRepeatsTheLastCheatWhichFindsNone) {
    int exitCode = -1;
    const std::string output = Play(exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    ExpectNoFault(output);
#if GAME_DEVELOPMENT
    ExpectInOrder(output, {"Map: chapter 1\nCheat: RepeatLastCheat()\nCheat: No previous cheat\n",
                           "Screen: popup WorldMapLevelPopup\n"});
    const std::regex cheatLine("\nCheat: ");
    EXPECT_EQ(
        std::distance(std::sregex_iterator(output.begin(), output.end(), cheatLine), std::sregex_iterator()),
        2)
        << output;
#else
    EXPECT_EQ(output.find("Cheat: "), std::string::npos) << output;
#endif
}

// At twice the frames a second the splash takes twice the frames; the script still starts the level from
// the world map.
TEST_F(DemoShift, AtAnotherFrameTimeTheLevelStillStartsFromTheWorldMap) {
    int exitCode = -1;
    const std::string output = Play(exitCode, "--frame-time 0.0166667");
    EXPECT_EQ(exitCode, 0) << output;
    ExpectNoFault(output);
    const std::vector<std::string> screens = Screens(output);
    EXPECT_NE(std::find(screens.begin(), screens.end(), "level Lobby_1"), screens.end()) << output;
    EXPECT_NE(output.find("Shift over: Lobby_1"), std::string::npos) << output;
}

// One score system exists from the scenes before the level on and survives their loads: a heart that lands
// once the world map is loaded is credited once.
TEST_F(DemoShift, OneScoreSystemFromBeforeTheLevelCreditsHearts) {
    runtime->Scenes().SetBuildList({"Scenes/Start", "Scenes/WorldMap", "Scenes/Lobby", "Scenes/Lobby_1"});
    runtime->Scenes().LoadScene(0);
    runtime->StepFrames(30, 1.0f / 30.0f);
    ASSERT_NE(runtime->FindObject("WorldMap"), nullptr);
    ASSERT_EQ(runtime->Scenes().GetSceneByPath("Scenes/Start"), nullptr) << "the start scene is still loaded";
    KTN::GameEventSystem::Events().checkoutHeartReachedScore.Invoke(1.0f);
    EXPECT_GT(ScoreSystem::Instance()->GetScore(), 0);
    EXPECT_EQ(runtime->FindObjectsOfType<ScoreSystem>().size(), 1u);
}

}  // namespace

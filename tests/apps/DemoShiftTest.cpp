// The demo's lobby: its summary, messages, lift, intro and likes.
#include <gtest/gtest.h>

#include "apps/DemoShift.h"

namespace {

using namespace demoshift;

TEST_F(DemoShift, PlaysToItsEndPrintsTheSummaryAndStoresTheResult) {
    int exitCode = -1;
    const std::string output = Play(exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    ExpectNoFault(output);

    // The store the run plays on comes first: the fixture's, made empty.
    EXPECT_TRUE(output.starts_with("Store: " + file.string() + ", no level played yet\n")) << output;
    // From the splash, past the scripted accept of the consent screen, to the world map and into the level;
    // the objective's gauge, on top again once a minigame's window or a popup over it has closed, shows
    // nothing new and is not printed again, nor the tabbed shop after its buy popup.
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
                                                         "popup CheckLobbyWindow",
                                                         "popup SwipePopup",
                                                         "popup TierPopup",
                                                         "popup StampFormsWindow",
                                                         "popup EndOfShift",
                                                         "world map WorldMap",
                                                         "popup WorldMapLevelPopup",
                                                         "popup BuyUpgradeTabbedPopup",
                                                         "popup ShopBuyPopup",
                                                         "level Bar_1",
                                                         "popup ObjectiveGauge",
                                                         "popup ChampagneWindow",
                                                         "popup CocktailFillWindow",
                                                         "popup EndOfShift",
                                                         "level Office_1",
                                                         "popup ObjectiveGauge",
                                                         "popup PetPhotoWindow",
                                                         "popup ClipboardWindow",
                                                         "popup EndOfShift",
                                                         "level Hotel_1",
                                                         "popup ObjectiveGauge",
                                                         "popup LuggageShelfWindow",
                                                         "popup EndOfShift",
                                                         "level Hotel_2",
                                                         "popup ObjectiveGauge",
                                                         "popup EndOfChallenge"}))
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
        "Result: (\\d+) stars?, money \\+(\\d+) \\((\\d+)\\), diamonds \\+(\\d+) \\((\\d+)\\)\n");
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

// After the intro's story the lobby's tutorial plays: each of the hero's hint balloons names a button and
// holds the tutorial until the script taps it, first the key box, then a desk; the intro ends with the
// tutorial, no step is asked once the shift has started and the shift's first tap still reaches its desk. A
// second run on the same store plays it again.
TEST_F(DemoShift, TheLobbysTutorialAsksForTheKeyBoxThenADeskBeforeTheShift) {
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        int exitCode = -1;
        const std::string output = Play(exitCode);
        EXPECT_EQ(exitCode, 0) << output;
        ExpectNoFault(output);
        ExpectInOrder(output,
                      {"Chat: Hero: Then I'll be quick!\n", "Tutorial: Lobby_1_Tutorial started\n",
                       "Dialogue: Hero: Tap the key box to take a key.\n", "Tutorial: tap TutorialKeyBox\n",
                       "Dialogue: Hero: Tap a desk to serve its guest.\n", "Tutorial: tap TutorialDesk1\n",
                       "Cinematic: intro finished\n", "Tutorial: finished\n", "Shift started: Lobby_1\n",
                       "Minigame: FindKey started for "});
        const std::string lobby = LobbyPart(output);
        EXPECT_EQ(lobby.find("Tutorial: tap", lobby.find("Shift started: Lobby_1\n")), std::string::npos);
        EXPECT_EQ(lobby.find("Tutorial: skipped"), std::string::npos);
    }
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

}  // namespace

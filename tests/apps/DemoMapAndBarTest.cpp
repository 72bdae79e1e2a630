// The demo past the lobby: the world map, the shop, the bar, and the runs after the first.
#include <gtest/gtest.h>

#include "apps/DemoShift.h"

namespace {

using namespace demoshift;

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
    // The plant's change, then what each later shift paid.
    const std::regex paid("Result: \\d+ stars?, money \\+(\\d+) ");
    int money = 100, shifts = 0;
    for (auto it = std::sregex_iterator(map.begin(), map.end(), paid); it != std::sregex_iterator();
         ++it, ++shifts)
        money += std::stoi((*it)[1]);
    ASSERT_GT(shifts, 0) << map;
    EXPECT_EQ(KTN::PlayerData::LoadInt("PlayerMoney", 0), money);
}

// The bar's shift: a cocktail's two compound steps, its mixing, readiness and the hero taking it, the tray
// carrying it to a served customer, the cocktail objective to its end, then the bar's own summary before
// the office's level. Both levels' results are stored and the total stars add them up.
TEST_F(DemoShift, TheBarShiftMixesCocktailsServesThemAndPrintsItsSummary) {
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
        "(\\d)/3\nScreen: level Office_1\n");
    ASSERT_TRUE(std::regex_search(output, m, summary)) << "the bar's summary, then the office\n" << output;
    EXPECT_GE(std::stoi(m[1]), 2);
    const int barStars = std::stoi(m[3]);
    EXPECT_GE(barStars, 1);
    const auto bar = ScoreSystem::GetLevelResultForKey("Bar_Bar_1_result");
    const auto lobby = ScoreSystem::GetLevelResultForKey("Lobby_Lobby_1_result");
    ASSERT_TRUE(bar.has_value() && lobby.has_value());
    EXPECT_EQ(bar->starsReached, barStars);
    EXPECT_TRUE(bar->objectiveCompleted);
    const auto office = ScoreSystem::GetLevelResultForKey("Office_Office_1_result");
    const auto hotel = ScoreSystem::GetLevelResultForKey("Hotel_Hotel_1_result");
    ASSERT_TRUE(office.has_value() && hotel.has_value());
    EXPECT_EQ(ScoreSystem::GetTotalStars(),
              lobby->starsReached + barStars + office->starsReached + hotel->starsReached);
}

// The office's shift: a guest's photo at the corner comes before its upload at the computer, which it asks
// for only once the photo has transferred; the printer's forms reach the desk's guest through the tray;
// Froggy's photo in the corner is the pets' photo minigame, won by the script's shoot taps; the quick-serve
// objective succeeds, every guest is served, and the office's summary comes before the hotel's level.
TEST_F(DemoShift, TheOfficeShiftShootsUploadsAndPrintsForItsGuests) {
    int exitCode = -1;
    const std::string output = Play(exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    ExpectNoFault(output);
    const size_t shift = output.find("Shift started: Office_1\n");
    ASSERT_NE(shift, std::string::npos) << output;
    const std::string office = output.substr(shift);
    ExpectInOrder(office, {" 1 asks for PhotoShoot at PhotoCorner\n", " 1 asks for PhotoUpload at Computer\n",
                           " 1 served, ", "Objective: QuickServes succeeded\n", "Shift over: Office_1\n"});
    ExpectInOrder(office, {" asks for Forms at OfficeDesk\n", "Tray: (Forms), -, -\n", "Tray: Forms, -, -\n",
                           "Tray: -, -, -\n", " 2 served, "});
    ExpectInOrder(office,
                  {"Minigame: PetPhoto started", "Screen: popup PetPhotoWindow\n", "Minigame: PetPhoto won"});
    // The fourth guest's checklist: both boxes ticked and the page swiped away win the clipboard game.
    ExpectInOrder(office, {" 2 asks for ClipboardCheck at OfficeDesk\n", "Minigame: Clipboard started for ",
                           "Screen: popup ClipboardWindow\n", "Minigame: Clipboard won after ", " 2 served, ",
                           "Shift over: Office_1\n"});
    std::smatch m;
    const std::regex summary(
        "Shift over: Office_1\nCustomers served: (\\d+), lost: (\\d+)\nHearts: \\d+\nScore: [^\n]+\nStars: "
        "(\\d)/3\nScreen: level Hotel_1\n");
    ASSERT_TRUE(std::regex_search(office, m, summary)) << "the office's summary, then the hotel\n" << office;
    EXPECT_EQ(m[2], "0");
    EXPECT_GE(std::stoi(m[1]), 6);
    const auto result = ScoreSystem::GetLevelResultForKey("Office_Office_1_result");
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->starsReached, std::stoi(m[3]));
    EXPECT_TRUE(result->objectiveCompleted);
}

// Two of the bar's customers take a minigame with the cocktail: the third champagne, the sixth the cocktail
// fill game. The hand-over starts the minigame for that customer, the script's taps (inside the glass's
// range) or holds (each drink's button) win it, and the customer is then served, all within the bar's shift.
TEST_F(DemoShift, TheBarCheckoutsPlayTheirMinigamesAndWinThem) {
    int exitCode = -1;
    const std::string output = Play(exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    ExpectNoFault(output);
    const size_t shift = output.find("Shift started: Bar_1\n");
    ASSERT_NE(shift, std::string::npos) << output;
    const size_t summary = output.find("Shift over: Bar_1", shift);
    for (const std::string game : {"Champagne", "CocktailFill"}) {
        SCOPED_TRACE(game);
        std::vector<std::string> lines = MinigameLines(output.substr(shift, summary - shift));
        std::erase_if(lines, [&](const std::string& l) {
            return l.find("Minigame: " + game + " ") == std::string::npos;
        });
        ASSERT_EQ(lines.size(), 2u) << output;
        std::smatch m;
        ASSERT_TRUE(
            std::regex_search(lines[0], m, std::regex("Minigame: " + game + " started for (\\w+ \\d+)$")))
            << lines[0];
        const std::string customer = m[1];
        ASSERT_TRUE(std::regex_search(
            lines[1], m,
            std::regex("Minigame: " + game + " won after (\\d+\\.\\d) s, hearts (\\d+), score (\\d+)$")))
            << lines[1];
        // The level clock held while it was open; the play took game time all the same.
        EXPECT_GT(std::stod(m[1]), 0.5) << lines[1];
        EXPECT_GE(std::stoi(m[2]), 1);
        EXPECT_GT(std::stoi(m[3]), 0);
        const size_t started = output.find(lines[0], shift), won = output.find(lines[1], shift),
                     served = output.find(customer + " served", won);
        EXPECT_LT(output.rfind(customer + " asks for", started), started);
        EXPECT_GT(output.rfind(customer + " asks for", started), shift);
        EXPECT_LT(started, won);
        EXPECT_LT(won, served);
        EXPECT_LT(served, summary);
    }
}

// The next runs on the same store: the store line says what it holds; the consent was given, so the splash
// starts at its picture, and the scripted tap that accepted it lands on nothing. The bar's node, played
// before, takes its tap once the strip has eased past it and back; the plant is maxed, so its buy popup only
// closes, nothing is bought, and the bar still starts with the plant of the first run.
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
        ExpectInOrder(output, {"Screen: popup ShopBuyPopup\n", "Screen: level Bar_1\n",
                               "Shop: Plant level 1\nShift started: Bar_1\n", "Shift over: Bar_1\n"});
        // The store says first what the runs before left in it; the replayed levels' results say why they
        // pay no gold.
        const auto lobby = ScoreSystem::GetLevelResultForKey("Lobby_Lobby_1_result");
        ASSERT_TRUE(lobby.has_value());
        EXPECT_TRUE(output.starts_with("Store: " + file.string() + ", played before: Lobby_1 " +
                                       std::to_string(lobby->starsReached) + " stars, Bar_1 "))
            << output;
        EXPECT_NE(output.find(", " + std::to_string(money) + " gold\n"), std::string::npos) << output;
        EXPECT_NE(output.find("Result: " + std::to_string(lobby->starsReached) + " stars, money +0 (" +
                              std::to_string(money) + ", the level paid for " +
                              std::to_string(lobby->starsReached) + " stars before)"),
                  std::string::npos)
            << output;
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

// The hotel's shift: the porter carries a guest's bag out from the luggage desk and comes back;
// a bag weighed at Desk2 rides the conveyor to its end; a checked-in guest's bag waits in a deposit basket
// and is handed back when it pays; the key box running low calls the courier, whose keys the hero takes;
// the lounges' guests leave their table dirty and the hero cleans it; two bags waiting at once open the
// luggage room minigame, whose win is the objective; and the hotel's summary, with one line per kind of
// station, comes before the challenge's level.
TEST_F(DemoShift, TheHotelShiftCarriesWeighsDepositsDeliversAndCleans) {
    int exitCode = -1;
    const std::string output = Play(exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    ExpectNoFault(output);
    const size_t shift = output.find("Shift started: Hotel_1\n");
    ASSERT_NE(shift, std::string::npos) << output;
    const std::string hotel = output.substr(shift);
    ExpectInOrder(hotel, {" 1 asks for Luggage at Desk1\n", "Porter: carries a bag out\n",
                          "Porter: back at the luggage desk\n"});
    ExpectInOrder(hotel, {" asks for WeighLuggage at Desk2\n", "'s bag weighed onto the belt\n",
                          "Conveyor: a bag reached the end of the conveyor\n"});
    ExpectInOrder(
        hotel, {" asks for CheckInWithBag at Desk1\n", "'s bag put in a basket\n", "'s bag handed back\n"});
    ExpectInOrder(hotel, {"Delivery: the courier is called\n", "Delivery: KeyBox restocked to 3\n",
                          "Delivery: done\n"});
    ExpectInOrder(hotel, {"Table: LoungeTable left dirty\n", "Table: LoungeTable cleaned\n"});
    ExpectInOrder(hotel, {"Minigame: LuggageShelf started\n", "Screen: popup LuggageShelfWindow\n",
                          "Minigame: LuggageShelf won", "Objective: LuggageRoom succeeded\n"});
    // A deposited bag is named as its guest was, also once the guest has gone.
    EXPECT_EQ(hotel.find("Customer "), std::string::npos) << hotel;
    std::smatch m;
    const std::regex summary(
        "Shift over: Hotel_1\nCustomers served: (\\d+), lost: \\d+\nHearts: \\d+\nScore: [^\n]+\nStars: "
        "(\\d)/3\n"
        "Porter trips: (\\d+)\nConveyor: (\\d+) weighed, (\\d+) at its end\nDeposits: 1, handed back: 1\n"
        "Deliveries: 1\nTables cleaned: 1\nScreen: level Hotel_2\n");
    ASSERT_TRUE(std::regex_search(hotel, m, summary)) << "the hotel's summary, then the challenge\n" << hotel;
    EXPECT_GE(std::stoi(m[1]), 8);
    EXPECT_GE(std::stoi(m[3]), 2);
    EXPECT_EQ(m[4], m[5]) << "every weighed bag reached the end";
    const auto result = ScoreSystem::GetLevelResultForKey("Hotel_Hotel_1_result");
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(result->starsReached, std::stoi(m[2]));
    EXPECT_TRUE(result->objectiveCompleted);
}

// The hotel's challenge ends the run: after its count-down the weighing belt breaks down now and then, which
// stops the conveyor; each tap on the repair sign sends the hero to mend it, the challenge's gauge filling
// with the work; no bag is weighed while it is broken; the end-of-challenge popup and the summary, with its
// breakdowns, end the run.
TEST_F(DemoShift, TheChallengeBreaksTheBeltAndTheHeroRepairsItUntilTheEnd) {
    int exitCode = -1;
    const std::string output = Play(exitCode);
    EXPECT_EQ(exitCode, 0) << output;
    ExpectNoFault(output);
    const size_t shift = output.find("Shift started: Hotel_2\n");
    ASSERT_NE(shift, std::string::npos) << output;
    const std::string challenge = output.substr(shift);
    ExpectInOrder(challenge, {"Message: 3\n", "Message: 2\n", "Message: 1\n",
                              "Breakdown: the stations are out of order\n", "Objective: BeltRepair 50%\n",
                              "Breakdown: repaired\n", "Screen: popup EndOfChallenge\n"});
    // Between a breakdown and its repair no bag goes onto the belt.
    for (size_t broke = challenge.find("Breakdown: the stations"); broke != std::string::npos;
         broke = challenge.find("Breakdown: the stations", broke + 1)) {
        const size_t fixed = challenge.find("Breakdown: repaired", broke);
        EXPECT_EQ(challenge.substr(broke, fixed == std::string::npos ? std::string::npos : fixed - broke)
                      .find("weighed onto the belt"),
                  std::string::npos)
            << challenge;
    }
    std::smatch m;
    const std::regex summary(
        "Shift over: Hotel_2\nCustomers served: (\\d+), lost: \\d+\n(?:[^\n]+\n)*Breakdowns: (\\d+), "
        "repaired: (\\d+)\nPlayed \\d+ frames [^\n]*\n$");
    ASSERT_TRUE(std::regex_search(challenge, m, summary)) << "the challenge's summary ends the run\n"
                                                          << challenge;
    EXPECT_GE(std::stoi(m[1]), 4);
    EXPECT_GE(std::stoi(m[2]), 2);
    EXPECT_GE(std::stoi(m[3]), 2);
}

}  // namespace

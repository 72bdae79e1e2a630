/*
 * Runs the in-game cheat menu through real frames: keys, text and pointer presses are injected,
 * the runtime is stepped, and the controls drawn in that frame and the messages shown are checked.
 * Cheats come from a shared registry, by name, by shortcut or by a menu click. One with parameters
 * first opens a builder that collects its values over several passes and then makes the call.
 * Settings have to be added before the manager is first made, or the manager switched off and on
 * again, for them to count. Positions of drawn controls count from the top-left, injected pointer
 * positions from the bottom-left.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>

#include "GameTestFixture.h"
#include "app/data/GameParameters.h"
#include "app/data/LevelBalancing.h"
#include "app/ui/TimeManager.h"
#include "characters/CharacterBehaviour.h"
#include "characters/MoveToState.h"
#include "engine/DebugGui.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/LogViewer.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "framework/PlayerData.h"
#include "framework/debug/CheatMessages.h"
#include "level/LevelScheduler.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"
#include "level/ScoreSystem.h"
#include "meta/achievements/AchievementsTracker.h"
#include "minigames/core/MiniGame.h"
#include "stations/Inventory.h"
#include "stations/Luggage.h"
#include "tools/CheatManager.h"
#include "tools/MorvaneCallBuilder.h"

#if GAME_DEVELOPMENT
namespace {

using KTN::CheatCategory;
using KTN::CheatInfo;
using KTN::CheatSettings;

// Helpers to inject input and read back what the debug interface drew. What they return about
// controls belongs to the last frame, so a change of state needs a Frame before it is read.
class CheatManagerTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        // At 100 dots per inch a menu item of 3 x 1 inches is 300 x 100 pixels, the base of the
        // rectangles expected below.
        engine::Screen::SetDevice(1000, 800, 100.0f);
        runtime->debugGuiEnabled = true;
    }

    // A settings asset binding F5 to RepeatLastCheat, F6 to a name no cheat has and F8 to SetMoneyTo.
    CheatSettings* AddSettings() {
        auto settings = std::make_unique<CheatSettings>();
        // The last member of a shortcut is the cheat it is bound to. It starts null and is looked
        // up by name when the manager reads the settings.
        settings->cheatShortcuts = {
            {"F5", "RepeatLastCheat", nullptr}, {"F6", "Nope", nullptr}, {"F8", "SetMoneyTo", nullptr}};
        // The resources take ownership of the asset; the returned pointer is the way to change it
        // afterwards.
        return static_cast<CheatSettings*>(runtime->GetResources().Add("CheatSettings", std::move(settings)));
    }

    void Frame() { runtime->Step(0.02f); }
    // Down and up fall in separate frames, because some actions answer to the press and others,
    // such as Return in a parameter entry, to the release.
    void Press(const std::string& key) {
        runtime->GetInput().InjectKeyDown(key);
        Frame();
        runtime->GetInput().InjectKeyUp(key);
        Frame();
    }
    void Type(const std::string& text) {
        runtime->GetInput().InjectText(text);
        Frame();
    }

    // A press at interface pixels from the top-left, released in the next frame.
    void PressAt(glm::vec2 at) {
        // Turns a top-left position into the input's bottom-left one: y = 50 on the 800-pixel
        // screen becomes 750.
        runtime->GetInput().InjectPointerDown({at.x, 800.0f - at.y});
        Frame();
        runtime->GetInput().InjectPointerUp({at.x, 800.0f - at.y});
        Frame();
    }
    // Keeps the buttons among the controls of the last frame, in the order they were drawn, which
    // tests compare as a list.
    static std::vector<engine::DebugGui::DrawnControl> Buttons() {
        std::vector<engine::DebugGui::DrawnControl> buttons;
        for (const auto& control : engine::DebugGui::ControlsThisFrame())
            if (control.kind == engine::DebugGui::ControlKind::Button) buttons.push_back(control);
        return buttons;
    }
    static std::vector<std::string> ButtonTexts() {
        std::vector<std::string> texts;
        for (const auto& button : Buttons()) texts.push_back(button.text);
        return texts;
    }
    // The first button with that text, or null. The pointer leads into a static list that the next
    // call refills, so it must be used before another lookup.
    static const engine::DebugGui::DrawnControl* ButtonNamed(const std::string& text) {
        static std::vector<engine::DebugGui::DrawnControl> buttons;
        buttons = Buttons();
        for (const auto& button : buttons)
            if (button.text == text) return &button;
        return nullptr;
    }
    // Presses the centre of the button drawn with that text.
    void Click(const std::string& text) {
        const engine::DebugGui::DrawnControl* button = ButtonNamed(text);
        // A fatal failure ends this helper but not the test that called it, so the test's later
        // checks still run.
        ASSERT_NE(button, nullptr) << text;
        PressAt(button->position.center());
    }
    // Adds a named asset under a path. The resources own it, and the cast back is sound because
    // the object was made as a T just above.
    template <class T>
    T* AddAsset(const std::string& path, const std::string& name) {
        auto asset = std::make_unique<T>();
        asset->SetName(name);
        return static_cast<T*>(runtime->GetResources().Add(path, std::move(asset)));
    }

    // A levels manifest of a world map without levels (when asked for), then a lobby of levels "Lobby_1" on.
    Location* AddLobby(int levels, bool withMap) {
        // The manifest goes in under the path the game's own code asks for, so that the pickers
        // find these locations.
        auto* manifest = AddAsset<LevelsManifest>(LevelsManifest::PathName(), "LevelsManifest");
        if (withMap) manifest->locations.push_back(AddAsset<Location>("Locations/WorldMap", "WorldMap"));
        auto* lobby = AddAsset<Location>("Locations/Lobby", "Lobby");
        // Levels get their final count before they are filled. Each is given a balancing asset,
        // whose name is the one shown for the level in the pickers.
        lobby->levels.resize(levels);
        for (int i = 0; i < levels; ++i) {
            const std::string name = "Lobby_" + std::to_string(i + 1);
            lobby->levels[i].balancing = AddAsset<LevelBalancing>("Balancing/" + name, name);
        }
        manifest->locations.push_back(lobby);
        return lobby;
    }

    // Looks a cheat up by its label, which is its method's name, and gives null when there is
    // none.
    static std::shared_ptr<CheatInfo> Find(const std::string& name) {
        for (const auto& cheat : CheatSettings::CheatInfos())
            if (cheat->label == name) return cheat;
        return nullptr;
    }
    // The whole text has to match, colour tags included; part of a message doesn't count.
    static bool Shown(const std::string& text) {
        const auto& messages = CheatMessages::Messages();
        return std::any_of(messages.begin(), messages.end(), [&](const auto& m) { return m.text == text; });
    }
    // Counts equal messages, which tells a repeated call from the first one.
    static int CountShown(const std::string& text) {
        const auto& messages = CheatMessages::Messages();
        return static_cast<int>(
            std::count_if(messages.begin(), messages.end(), [&](const auto& m) { return m.text == text; }));
    }
};

TEST_F(CheatManagerTest, InstanceIsMadeOnceOnACheatObjectThatSurvivesALoad) {
    // The first call makes the manager and its object; later calls return the same one.
    CheatManager* cheats = CheatManager::Instance();
    ASSERT_NE(cheats, nullptr);
    EXPECT_EQ(cheats->GetSceneObject()->GetName(), "Cheat");
    EXPECT_EQ(CheatManager::Instance(), cheats);

    runtime->Scenes().RegisterBuilder("Scenes/Next", [](engine::Scene&) {});
    runtime->Scenes().LoadScene("Scenes/Next");
    runtime->Step(0.02f);
    // The pointer is compared after a scene load and a frame, so a manager rebuilt by the load
    // would be noticed.
    EXPECT_EQ(CheatManager::Instance(), cheats);
}

TEST_F(CheatManagerTest, ShowingOrHidingDropsTheParameterEntryAndKeysStartActive) {
    EXPECT_TRUE(KTN::BaseCheatManager::keysActive());
    CheatManager* cheats = CheatManager::Instance();
    // Puts an unfinished entry in place by hand, so that a null builder afterwards shows that Show
    // dropped it.
    cheats->builder = std::make_unique<KTN::CallBuilder>(Find("SetMoneyTo"));
    cheats->Show(true);
    EXPECT_TRUE(cheats->Show());
    EXPECT_EQ(cheats->builder, nullptr);
}

// Every cheat of the game, in registry order: its declaring type, its method, its category, whether the menu
// stays open when it runs, and the method whose result is its label (empty for its name).
struct CatalogueRow {
    std::string owner;
    std::string method;
    CheatCategory category;
    bool staysOpen;
    std::string valueShown;
    // Compares the five members together, which lets the test check a row in one expectation.
    bool operator==(const CatalogueRow&) const = default;
};
// Gives a failed comparison readable text in place of raw bytes: owner and method joined by a dot,
// the category, whether the menu closes, and the display method.
std::ostream& operator<<(std::ostream& out, const CatalogueRow& row) {
    return out << row.owner << "." << row.method << " " << KTN::CheatCategoryName(row.category)
               << (row.staysOpen ? " stays open" : " closes") << " shows '" << row.valueShown << "'";
}
// The order of the rows is part of what is tested. A new cheat needs its row at the position where
// the registry holds it, or the rows after it no longer match.
const std::vector<CatalogueRow>& Catalogue() {
    static const std::vector<CatalogueRow> rows = {
        {"ZEVPhone::DerezivaManager", "UnlockAllDerezivaPosts", CheatCategory::Data, false, ""},
        {"ZEVPhone::RurodozManager", "UnlockAllRurodozs", CheatCategory::Data, false, ""},
        {"SmcManager", "GetNextReward", CheatCategory::Debug, false, ""},
        {"SmcManager", "CheatAdd50SMC", CheatCategory::Global, false, ""},
        {"SmcManager", "SetSMCTo", CheatCategory::Global, false, ""},
        {"LocalizationOptions", "ChineseLanguage", CheatCategory::Global, false, ""},
        {"LocalizationOptions", "EnglishLanguage", CheatCategory::Global, false, ""},
        {"LocalizationOptions", "FrenchLanguage", CheatCategory::Global, false, ""},
        {"KeyProduct", "RestockKeys", CheatCategory::InGame, false, ""},
        {"KeyProduct", "RestockAll", CheatCategory::InGame, false, ""},
        {"ZEVPhone::PhoneAppButton", "UnlockPhoneAppButtons", CheatCategory::Data, false, ""},
        {"UpgradeInfo", "UnlockAllShopUpgrades", CheatCategory::Global, false, ""},
        {"CharacterBehaviour", "ToggleShowAnimStates", CheatCategory::InGame, false, ""},
        {"Customer", "ServeEveryone", CheatCategory::InGame, true, ""},
        {"Hero", "ReplaceHeroOnNavMesh", CheatCategory::InGame, true, ""},
        {"Hero", "DeleteAllPlayerData", CheatCategory::Data, false, ""},
        {"Inventory", "CheatCancelAllReservations", CheatCategory::InGame, false, ""},
        {"MoveToState", "ToggleNavigationDebug", CheatCategory::InGame, false, ""},
        {"MoveToState", "ToggleNavigationUpdate", CheatCategory::InGame, false, "NavigationType"},
        {"CheatManager", "UnlockAll", CheatCategory::Debug, false, ""},
        {"Skip", "CheatSkip", CheatCategory::InGame, false, ""},
        {"FindTheMouseGame", "ShowMouse", CheatCategory::InGame, false, ""},
        {"WorldMapDayButton_UI", "UnlockAllLevels", CheatCategory::Data, false, ""},
        {"WorldMapDayButton_UI", "UnlockCurrentChapter", CheatCategory::Data, false, ""},
        {"WorldMapDayButton_UI", "UnlockLevelsUpToNumber", CheatCategory::Data, false, ""},
        {"MorvanePlayerData", "DeleteProgress", CheatCategory::Data, false, ""},
        {"LevelScheduler", "ToggleIntros", CheatCategory::Global, false, "SkipIntroMenu"},
        {"LevelScheduler", "ToggleShop", CheatCategory::Global, false, "SkipShopMenu"},
        {"LevelScheduler", "FinishLevelWith3Stars", CheatCategory::InGame, false, ""},
        {"LevelScheduler", "FinishLevelCheat", CheatCategory::InGame, false, ""},
        {"LevelScheduler", "Restart", CheatCategory::InGame, false, "GetCurrentLevel"},
        {"LevelsManifest", "GotoLocation", CheatCategory::Global, false, ""},
        {"LevelsManifest", "GotoLevel", CheatCategory::Global, false, ""},
        {"ProfileWindow", "SelectProfile", CheatCategory::Data, false, ""},
        {"AchievementPage", "SetAllPagesAsNotSeen", CheatCategory::Data, false, ""},
        {"DeliveryObjective", "StartDelivery", CheatCategory::InGame, false, ""},
        {"DeliveryObjective", "StopDelivery", CheatCategory::InGame, false, ""},
        {"TellStoryObjective", "TellNextStory", CheatCategory::InGame, false, ""},
        {"MiniGame", "CheatLaunchMinigame", CheatCategory::InGame, false, ""},
        {"MiniGame", "LuggageMinigame", CheatCategory::InGame, false, ""},
        {"MiniGameWindow", "FinishMiniGame", CheatCategory::InGame, false, ""},
        {"MiniGameWindow", "AlwaysSuccessMinigames", CheatCategory::InGame, false, ""},
        {"SimpleGame", "FinishSimpleGame", CheatCategory::InGame, false, ""},
        {"ScoreSystem", "IncreaseScoreBy100", CheatCategory::InGame, true, ""},
        {"ScoreSystem", "IncreaseScoreBy", CheatCategory::InGame, false, ""},
        {"ScoreSystem", "CompleteObjective", CheatCategory::InGame, false, ""},
        {"ScoreSystem", "CheatAdd10Diamonds", CheatCategory::Data, true, ""},
        {"Shop", "GiveMoney", CheatCategory::Data, true, ""},
        {"Shop", "UnlockShop", CheatCategory::Data, false, ""},
        {"Shop", "SetMoneyTo", CheatCategory::Data, false, ""},
        {"Shop", "ShopBuyEverything", CheatCategory::Data, false, ""},
        {"TimeManager", "SpeedUpTime", CheatCategory::Time, true, ""},
        {"TimeManager", "SetTimeScale", CheatCategory::Time, false, "ShowTimeScale"},
        {"TimeManager", "SlowDownTime", CheatCategory::Time, true, ""},
        {"TimeManager", "PauseTime", CheatCategory::Time, true, ""},
        {"TimeManager", "ResetTime", CheatCategory::Time, true, ""},
        // The log viewer is the platform's; the cheat manager declares the cheat that opens its console.
        {"CheatManager", "ShowDebugConsole", CheatCategory::Global, false, ""},
        {"Achievements::AchievementsTracker", "ToggleAchievementMessages", CheatCategory::Data, false,
         "ShowDAM"},
        {"Achievements::AchievementsTracker", "ClearAllAchievements", CheatCategory::Data, false, ""},
        {"Achievements::AchievementsTracker", "UnlockAllAchievements", CheatCategory::Data, false, ""},
        {"Achievements::AchievementsTracker", "AlmostUnlockAchievement", CheatCategory::Data, false, ""},
        {"Achievements::AchievementsTracker", "ProgressAchievement", CheatCategory::Data, false, ""},
        {"Achievements::AchievementsTracker", "ShowAchievementProgress", CheatCategory::Data, false, ""},
        {"Achievements::AchievementsTracker", "CheatAchievementsUI", CheatCategory::Data, false, ""},
        {"KTN::BaseCheatManager", "RepeatLastCheat", CheatCategory::Global, false, ""},
        {"KTN::PointerManager", "PointableStatus", CheatCategory::Global, false, ""},
        {"KTN::PlayerData", "ShowProfileKeys", CheatCategory::Data, false, ""},
    };
    return rows;
}

TEST_F(CheatManagerTest, RegistryHoldsEveryCheatOfTheCatalogueInItsOrderWithItsMarker) {
    std::vector<CatalogueRow> registered;
    for (const auto& cheat : CheatSettings::CheatInfos()) {
        // Turns a registered cheat into a row. staysOpen is the reverse of the cheat's
        // autoCloseMenu, and a missing declaring type or display method gets a text so that no
        // null is followed.
        registered.push_back({cheat->method->declaringType ? cheat->method->declaringType->fullName : "?",
                              cheat->label, cheat->category, !cheat->autoCloseMenu,
                              cheat->GetContentMethod ? cheat->GetContentMethod->name : ""});
    }
    const std::vector<CatalogueRow>& expected = Catalogue();
    // Walks the common length before the sizes are compared, so that a missing or extra cheat is
    // reported with the row, counted from 1, where the lists first part.
    for (size_t i = 0; i < std::min(registered.size(), expected.size()); ++i)
        EXPECT_EQ(registered[i], expected[i]) << "row " << i + 1;
    ASSERT_EQ(registered.size(), expected.size());

    // The text of a call is the name with its values in brackets, and the brackets stay when there
    // are no values. The messages about executed cheats have this form.
    EXPECT_EQ(Find("SetMoneyTo")->ToString({12}), "SetMoneyTo(12)");
    EXPECT_EQ(Find("UnlockAll")->ToString(), "UnlockAll()");
    // A display method's current result replaces the label on every pass.
    const auto intros = Find("ToggleIntros");
    // Both sides are asked again after the toggle, so the check works whichever state the setting
    // starts in.
    EXPECT_EQ(intros->GetContent(), LevelScheduler::SkipIntroMenu());
    LevelScheduler::ToggleIntros();
    EXPECT_EQ(intros->GetContent(), LevelScheduler::SkipIntroMenu());
}

// Cheats run from the registry, as the menu runs them, each with its owner's effect.
TEST_F(CheatManagerTest, CheatsRunFromTheRegistryHaveTheirOwnersEffect) {
    // Lives outside the table because one function of its case creates it and another reads it.
    // Both capture it by reference.
    std::unique_ptr<Inventory> inventory;
    // The first and last of the page keys, as a check on both ends of the range that the cheat
    // resets.
    const std::string seenFirst = Achievements::AchievementsTracker::SeenPageKey(0);
    const std::string seenLast = Achievements::AchievementsTracker::SeenPageKey(19);
    // Returns a function that sets the scale when it is called. The value is copied into it, since
    // the argument is gone by the time the case runs.
    auto scale = [](float value) { return [value] { engine::Time::SetTimeScale(value); }; };
    auto scaleIs = [](float value) {
        // Compares with a small tolerance because a scale such as 0.1 has no exact float value.
        return [value] { return std::abs(engine::Time::TimeScale() - value) < 1e-5f; };
    };
    struct Case {
        const char* cheat;
        engine::Arguments values;
        std::function<void()> arrange;
        std::function<bool()> holds;
    };
    // Cases run in this order in one runtime and see what earlier ones changed, so those that
    // depend on a time scale or score set their own start. The two show flags are expected on
    // after one toggle, which needs them to start off.
    const Case cases[] = {
        {"ToggleShowAnimStates", {}, [] {}, [] { return CharacterBehaviour::showAnimStates(); }},
        {"ToggleNavigationDebug", {}, [] {}, [] { return MoveToState::showDebug(); }},
        {"ToggleNavigationUpdate",
         {},
         [] {},
         [] { return Find("ToggleNavigationUpdate")->GetContent() == "NAV OLD UPDATE"; }},
        {"CheatCancelAllReservations",
         {},
         [&] {
             // A reservation is made first, so that a count of 0 afterwards has to come from the
             // cheat.
             inventory = std::make_unique<Inventory>(2);
             inventory->RegisterEvents();
             inventory->ReserveSlot(std::make_shared<SlotReservation>(nullptr));
         },
         [&] { return inventory->NumberOfReservations() == 0; }},
        {"ShowMouse", {}, [] {}, [] { return Shown("<color=red>No active mouse found</color>"); }},
        {"SetAllPagesAsNotSeen",
         {},
         [&] {
             // Both pages are stored as seen before the cheat runs.
             KTN::PlayerData::SaveInt(seenFirst, 1);
             KTN::PlayerData::SaveInt(seenLast, 1);
         },
         [&] {
             // The default is 1, so a missing key would fail the check: the cheat has to leave a
             // stored 0.
             return KTN::PlayerData::LoadInt(seenFirst, 1) == 0 && KTN::PlayerData::LoadInt(seenLast, 1) == 0;
         }},
        {"IncreaseScoreBy100",
         {},
         [] { ScoreSystem::Instance()->Reinitialize(); },
         [] { return ScoreSystem::Instance()->GetScore() == 100; }},
        {"CompleteObjective",
         {},
         [] { ScoreSystem::Instance()->Reinitialize(); },
         [] { return ScoreSystem::Instance()->HasCompletedObjective(); }},
        {"SpeedUpTime", {}, scale(1.0f), scaleIs(2.0f)},
        {"SlowDownTime", {}, scale(3.0f), scaleIs(2.0f)},
        {"PauseTime", {}, scale(1.0f), scaleIs(0.0f)},
        {"ResetTime", {}, scale(0.5f), scaleIs(1.0f)},
        // The floor of one tenth; the label shows the scale.
        {"SetTimeScale",
         {0.05f},
         scale(1.0f),
         [=] {
             // The requested 0.05 is raised to 0.1. The label must agree with the display method
             // at the new scale.
             return scaleIs(0.1f)() && Find("SetTimeScale")->GetContent() == TimeManager::ShowTimeScale();
         }},
        {"ShowProfileKeys", {}, [] {}, [] { return Shown("Curent profile keys"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cheat);
        const std::shared_ptr<CheatInfo> cheat = Find(c.cheat);
        ASSERT_NE(cheat, nullptr);
        // Messages are cleared between arranging and running, so a text from an earlier case or
        // from the arrangement can't satisfy the check.
        c.arrange();
        CheatMessages::Clear();
        cheat->Execute(c.values);
        EXPECT_TRUE(c.holds());
    }
}

// The level-result picker offers the levels with a stored result; the one picked loses it.
TEST_F(CheatManagerTest, DeleteProgressClearsTheStoredResultOfThePickedLevel) {
    // Two levels, of which just the second gets a result, so a single button shows that the picker
    // leaves out levels without one.
    Location* lobby = AddLobby(2, false);
    ScoreSystem::LevelResult result;
    result.bestScore = 300;
    ScoreSystem::SaveLevelResult(lobby->levels[1].balancing, result);

    CheatManager* cheats = CheatManager::Instance();
    cheats->Call(Find("DeleteProgress"));
    Frame();
    // The button's text joins the location's name, the level's name and "result" with underscores,
    // hence the doubled "Lobby".
    EXPECT_EQ(ButtonTexts(), (std::vector<std::string>{"Lobby_Lobby_2_result"}));
    // The pick is the cheat's single parameter, so the call follows at once and the entry closes.
    Click("Lobby_Lobby_2_result");
    EXPECT_EQ(cheats->builder, nullptr);
    EXPECT_FALSE(ScoreSystem::HasLevelResult(lobby->levels[1].balancing));
}

TEST_F(CheatManagerTest, KeyLabelsShowOnDesktopsOnlyAndUnboundNamesAreReported) {
    AddSettings();
    struct Case {
        bool handheld;
        std::string content;
    };
    for (const Case& c : {Case{true, "RepeatLastCheat"},
                          Case{false, "RepeatLastCheat<color=#0000FFFF><size=8>(F5)</size></color>"}}) {
        SCOPED_TRACE(c.handheld);
        // Touch support is what marks a device as handheld here. Setup has to run again
        // afterwards, because it works the labels out anew.
        runtime->GetInput().touchSupported = c.handheld;
        CheatSettings::Setup();
        EXPECT_EQ(Find("RepeatLastCheat")->GetContent(), c.content);
    }

    engine::LogCapture log;
    // The manager resolves the shortcuts when it is made, so the log capture has to be open before
    // this line.
    CheatManager* cheats = CheatManager::Instance();
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Shortcut Nope (F6) refers to an unknown function"), 1);
    // The shortcut with the unmatched name stays in the list with a null cheat. That is how
    // pressing F6 can still show a message.
    ASSERT_EQ(cheats->cheatShortcuts.size(), 3u);
    EXPECT_EQ(cheats->cheatShortcuts[0].cheatInfo, Find("RepeatLastCheat"));
    EXPECT_EQ(cheats->cheatShortcuts[1].cheatInfo, nullptr);

    Press("F6");
    EXPECT_TRUE(Shown("Cheat shortcut <b>F6</b> linked to unknown function <color=#FF0000FF>Nope</color>"));
}

TEST_F(CheatManagerTest, CornerDragTogglesOnlyFromBottomRightToTopLeft) {
    // Screen 1000 x 800, origin at the bottom left: the press region is x > 750, y < 200, the release
    // region x < 250, y > 600, both strict.
    struct Case {
        glm::vec2 down, up;
        bool toggles;
    };
    // The first case toggles. The next four each move one coordinate onto its limit, such as 750
    // where more than 750 is needed, and the last starts in the middle of the screen.
    const Case cases[] = {
        {{900, 100}, {100, 700}, true},  {{750, 100}, {100, 700}, false}, {{900, 200}, {100, 700}, false},
        {{900, 100}, {250, 700}, false}, {{900, 100}, {100, 600}, false}, {{500, 400}, {100, 700}, false},
    };
    CheatManager* cheats = CheatManager::Instance();
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.down.x << "," << c.down.y << " -> " << c.up.x << "," << c.up.y);
        // A drag flips the menu, so it is hidden before the case: then "shown" means the same as
        // "toggled".
        cheats->Show(false);
        // Injected directly and not through PressAt, since these positions already count from the
        // bottom-left.
        runtime->GetInput().InjectPointerDown(c.down);
        Frame();
        runtime->GetInput().InjectPointerUp(c.up);
        Frame();
        EXPECT_EQ(cheats->Show(), c.toggles);
    }
}

TEST_F(CheatManagerTest, FunctionKeysToggleAndDuringEntryBindingsWaitForThem) {
    AddSettings();
    CheatManager* cheats = CheatManager::Instance();
    Frame();
    for (const char* key : {"F1", "F7"}) {
        SCOPED_TRACE(key);
        // Hiding first lets both keys prove that they open the menu; without it F7 would close
        // what F1 had opened.
        cheats->Show(false);
        Press(key);
        EXPECT_TRUE(cheats->Show());
    }

    // F8 runs a closing cheat with parameters: the menu hides and the entry opens.
    Press("F8");
    EXPECT_FALSE(cheats->Show());
    ASSERT_NE(cheats->builder, nullptr);
    // Empties the messages so that the missing text below speaks for this key press alone.
    CheatMessages::Clear();
    Press("F5");  // ignored during the entry
    EXPECT_FALSE(Shown("RepeatLastCheat()"));
    ASSERT_NE(cheats->builder, nullptr);

    // Both keys go down before the frame, which tests the order inside one update: the menu's own
    // keys are handled ahead of the shortcuts.
    runtime->GetInput().InjectKeyDown("F1");
    runtime->GetInput().InjectKeyDown("F5");
    Frame();
    // F1 ends the entry and opens the menu; F5's cheat then runs and closes it again.
    EXPECT_EQ(cheats->builder, nullptr);
    EXPECT_FALSE(cheats->Show());
    EXPECT_TRUE(Shown("RepeatLastCheat()"));
}

TEST_F(CheatManagerTest, WholeNumberEntryTakesValidNumbersAndEscapeCancels) {
    CheatManager* cheats = CheatManager::Instance();
    Frame();

    cheats->Call(Find("SetMoneyTo"));
    ASSERT_NE(cheats->builder, nullptr);
    // Text that is no number isn't taken on Return: the entry stays open, no value is stored, and
    // the typed text remains to be corrected.
    Type("abc");
    Press("Return");
    ASSERT_NE(cheats->builder, nullptr);
    EXPECT_TRUE(cheats->builder->buildParameters.empty());
    EXPECT_EQ(cheats->builder->stringParam, "abc");

    // Empties the field by hand, leaving Escape to end an entry that holds no text.
    cheats->builder->stringParam.clear();
    Press("Escape");
    EXPECT_EQ(cheats->builder, nullptr);
    EXPECT_FALSE(Shown("SetMoneyTo()"));
    // A cancelled entry is never repeated.
    CheatManager::RepeatLastCheat();
    // The last cheat is recorded when a call is made, so the cancelled entry leaves nothing to
    // repeat.
    EXPECT_TRUE(Shown("No previous cheat"));

    cheats->Call(Find("SetMoneyTo"));
    Type("12");
    ASSERT_NE(cheats->builder, nullptr);
    EXPECT_EQ(cheats->builder->stringParam, "12");
    // Return's release takes the value and empties the field; the next pass of that frame makes the call.
    runtime->GetInput().InjectKeyDown("Return");
    Frame();
    ASSERT_NE(cheats->builder, nullptr);
    runtime->GetInput().InjectKeyUp("Return");
    Frame();
    EXPECT_EQ(cheats->builder, nullptr);
    // One message means one call, although the interface runs several passes in a frame.
    EXPECT_EQ(CountShown("SetMoneyTo(12)"), 1);
    // The finished builder is kept for repeating, with its typed text emptied but its value still
    // stored: the repeat below calls with 12 again without asking.
    ASSERT_NE(KTN::BaseCheatManager::lastBuilder(), nullptr);
    EXPECT_TRUE(KTN::BaseCheatManager::lastBuilder()->stringParam.empty());
    CheatManager::RepeatLastCheat();
    EXPECT_EQ(CountShown("SetMoneyTo(12)"), 2);
}

TEST_F(CheatManagerTest, AParameterOfAnUnknownTypeIsReportedOnEveryPass) {
    CheatManager* cheats = CheatManager::Instance();
    Frame();
    engine::LogCapture log;
    // The framework's builder knows no minigame; a frame without input has two passes.
    cheats->builder = std::make_unique<KTN::CallBuilder>(Find("CheatLaunchMinigame"));
    Frame();
    Frame();
    // Two frames of two passes give four reports. The entry stays open, since the parameter is
    // never filled.
    EXPECT_EQ(log.Count(engine::LogType::Error, "I don't how to get a parameter of type MiniGame"), 4);
    EXPECT_NE(cheats->builder, nullptr);
}

TEST_F(CheatManagerTest, StartCheatRunsByNameAndInGameShowsOnlyInALevel) {
    CheatManager* cheats = CheatManager::Instance();
    cheats->Show(true);
    cheats->StartCheat("RepeatLastCheat");
    EXPECT_FALSE(cheats->Show());
    EXPECT_TRUE(Shown("RepeatLastCheat()"));
    EXPECT_TRUE(Shown("No previous cheat"));
    // A name without a cheat must simply return; nothing more is expected of it.
    cheats->StartCheat("NoSuchCheat");

    EXPECT_FALSE(cheats->ShouldShowCategory(CheatCategory::InGame));
    EXPECT_TRUE(cheats->ShouldShowCategory(CheatCategory::Data));
    // A level scheduler in the scene is what makes the menu count as being inside a level.
    engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
    EXPECT_TRUE(cheats->ShouldShowCategory(CheatCategory::InGame));
    // A value that is none of the categories throws instead of being answered with yes or no.
    EXPECT_THROW(cheats->ShouldShowCategory(static_cast<CheatCategory>(9)), std::out_of_range);
}

// Screen 1000 x 800 at 100 dpi: an item is 300 x 100 pixels, framed by one black pixel; the menu starts
// 150 pixels from the left.
TEST_F(CheatManagerTest, MenuListsCategoriesAndTheSelectedCategorysCheatsAndASecondClickCollapses) {
    CheatManager* cheats = CheatManager::Instance();
    cheats->Show(true);
    Frame();
    // Categories come first in their fixed order and the two size buttons last.
    EXPECT_EQ(ButtonTexts(), (std::vector<std::string>{"Time", "Global", "Debug", "Data", "+", "-"}));
    // The one-pixel frame takes 1 from each side: an item at 150, 0 of 300 x 100 is drawn at 151,
    // 1 with 298 x 98. The next item starts 100 lower.
    EXPECT_EQ(ButtonNamed("Time")->position, (engine::Rect{151, 1, 298, 98}));
    EXPECT_EQ(ButtonNamed("Global")->position, (engine::Rect{151, 101, 298, 98}));

    Click("Global");
    ASSERT_EQ(cheats->currentCategory, CheatCategory::Global);
    // The category's cheats fill a second column, one item width further right: 150 + 300 + 1 =
    // 451. The first in registry order is at the top.
    const engine::DebugGui::DrawnControl* first = ButtonNamed("CheatAdd50SMC");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->position, (engine::Rect{451, 1, 298, 98}));
    EXPECT_EQ(ButtonNamed("UnlockAll"), nullptr);  // a Debug cheat

    Click("Global");
    // No selection is an empty optional, not a category of its own.
    EXPECT_FALSE(cheats->currentCategory.has_value());
    EXPECT_EQ(ButtonNamed("CheatAdd50SMC"), nullptr);

    // Outside a level there is no in-level category; inside one there is.
    engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
    // The buttons read below are those of the last frame, so the new level shows up after another
    // one.
    Frame();
    EXPECT_EQ(ButtonTexts(),
              (std::vector<std::string>{"Time", "Global", "InGame", "Debug", "Data", "+", "-"}));
}

TEST_F(CheatManagerTest, PlusThenMinusGivesTheItemSizeBackAndTheBarsFollowTheItemHeight) {
    CheatManager* cheats = CheatManager::Instance();
    cheats->Show(true);
    Frame();
    ASSERT_EQ(engine::DebugGui::ScrollViewsThisFrame().size(), 1u);
    // The view takes the screen right of the 150-pixel margin: 1000 - 150 = 850 wide and the full
    // 800 high.
    EXPECT_EQ(engine::DebugGui::ScrollViewsThisFrame()[0].position, (engine::Rect{150, 0, 850, 800}));
    EXPECT_FLOAT_EQ(engine::DebugGui::ScrollViewsThisFrame()[0].verticalBar.fixedWidth, 100.0f);

    Click("+");
    // Plus multiplies both sides by 1.05, so 3 x 1 inches become 3.15 x 1.05, and the bar grows to
    // 105 pixels.
    EXPECT_NEAR(cheats->menuItemSizeInInch.x, 3.15f, 1e-5f);
    EXPECT_NEAR(cheats->menuItemSizeInInch.y, 1.05f, 1e-5f);
    EXPECT_NEAR(engine::DebugGui::ScrollViewsThisFrame()[0].horizontalBar.fixedHeight, 105.0f, 1e-3f);
    Click("-");
    // Minus divides by the same factor. Multiplying by 0.95 would give 2.9925 and miss the
    // starting size.
    EXPECT_NEAR(cheats->menuItemSizeInInch.x, 3.0f, 1e-5f);
    EXPECT_NEAR(cheats->menuItemSizeInInch.y, 1.0f, 1e-5f);
}

// The font is 66 % of the item's height; a label wider than the item shrinks it in proportion.
TEST_F(CheatManagerTest, ALabelWiderThanItsItemShrinksItsFontInProportion) {
    CheatManager* cheats = CheatManager::Instance();
    cheats->Show(true);
    // Selects the category without a click, so that its cheats are drawn in the first frame.
    cheats->currentCategory = CheatCategory::Data;
    Frame();
    struct Case {
        const char* label;
        int fontSize;
    };
    // "UnlockAllDerezivaPosts" measures 22 x 0.55 x 66 = 798.6 pixels: 300 x 66 / 798.6 gives 24.
    for (const Case& c : {Case{"Data", 66}, Case{"UnlockAllDerezivaPosts", 24}}) {
        SCOPED_TRACE(c.label);
        const engine::DebugGui::DrawnControl* button = ButtonNamed(c.label);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->fontSize, c.fontSize);
    }
}

TEST_F(CheatManagerTest, AMenuClickOnAClosingCheatHidesTheMenuAndRunsIt) {
    CheatManager* cheats = CheatManager::Instance();
    cheats->Show(true);
    cheats->currentCategory = CheatCategory::Global;
    Frame();
    // Twelfth of the category, below the screen's edge: out of sight, it takes no press until scrolled to.
    ASSERT_NE(ButtonNamed("RepeatLastCheat"), nullptr);
    // Eleven items of 100 pixels lie above it, plus the one-pixel frame.
    EXPECT_EQ(ButtonNamed("RepeatLastCheat")->position.y, 1101.0f);
    // The button's centre, 1150, lies below the 800-pixel screen, so the press has no effect and
    // the menu stays open.
    Click("RepeatLastCheat");
    EXPECT_TRUE(cheats->Show());
    // Scrolling by 500 moves the button from 1101 to 601, which brings its centre onto the screen.
    cheats->scrollPos = {0.0f, 500.0f};
    Frame();
    EXPECT_EQ(ButtonNamed("RepeatLastCheat")->position.y, 601.0f);
    Click("RepeatLastCheat");
    EXPECT_FALSE(cheats->Show());
    EXPECT_TRUE(Shown("RepeatLastCheat()"));
    EXPECT_TRUE(Shown("No previous cheat"));
}

TEST_F(CheatManagerTest, MessagesAreDrawnByTheManagersPassUnlessTheMenuIsDisabled) {
    CheatManager::Instance();
    CheatMessages::Display("hello", 0.0f);
    Frame();
    ASSERT_EQ(engine::DebugGui::LabelsThisFrame().size(), 1u);
    EXPECT_EQ(engine::DebugGui::LabelsThisFrame()[0].text, "hello");

    AddSettings()->disableCheat = true;
    // The settings were added after the manager was made; switching it off and on makes it read
    // them again.
    CheatManager::Instance()->SetEnabled(false);
    CheatManager::Instance()->SetEnabled(true);
    // Even a menu told to show draws nothing when the settings disable it, and the earlier message
    // disappears with it.
    CheatManager::Instance()->Show(true);
    Frame();
    EXPECT_TRUE(engine::DebugGui::LabelsThisFrame().empty());
    EXPECT_TRUE(engine::DebugGui::ControlsThisFrame().empty());
}

TEST_F(CheatManagerTest, LuggageMinigameAsksForTheMinigameThenTheLuggageThenRuns) {
    auto* list = AddAsset<MiniGameCheatList>("MiniGameCheatList", "MiniGameCheatList");
    // A single game and a single piece of luggage make the two lists unambiguous: the button on
    // screen tells which parameter is being asked for.
    list->games = {AddAsset<MiniGame>("Games/FindKey", "FindKey")};
    auto* parameters = AddAsset<GameParameters>(GameParameters::PathName(), "GameParameters");
    parameters->luggages = {AddAsset<Luggage>("Luggage/Bag", "Bag")};
    CheatManager* cheats = CheatManager::Instance();
    cheats->Call(Find("LuggageMinigame"));
    Frame();
    EXPECT_EQ(ButtonTexts(), (std::vector<std::string>{"FindKey"}));
    Click("FindKey");
    EXPECT_EQ(ButtonTexts(), (std::vector<std::string>{"Bag"}));
    // After the first pick the builder is still open with one value stored, and it goes on to the
    // second parameter.
    ASSERT_NE(cheats->builder, nullptr);
    EXPECT_EQ(cheats->builder->buildParameters.size(), 1u);

    engine::LogCapture log;  // the bare minigame opens no window
    Click("Bag");
    EXPECT_EQ(cheats->builder, nullptr);
    // The call's text names both picks in the order of the parameters.
    EXPECT_TRUE(Shown("LuggageMinigame(FindKey, Bag)"));
}

TEST_F(CheatManagerTest, LevelPickerWaitsForALevelAndTheLocationPickerOffersLocationsWithoutLevels) {
    Location* lobby = AddLobby(1, true);

    CheatManager* cheats = CheatManager::Instance();
    cheats->Call(Find("GotoLevel"));
    Frame();
    // The world map isn't offered here, because it has no levels to go to.
    EXPECT_EQ(ButtonTexts(), (std::vector<std::string>{"Lobby"}));
    Click("Lobby");
    ASSERT_NE(cheats->builder, nullptr);
    // Picking a location just opens its levels. It isn't stored as a parameter, because the cheat
    // asks for a level.
    EXPECT_TRUE(cheats->builder->buildParameters.empty());
    // The cast holds because the manager's Call makes the game's own builder, which remembers the
    // chosen location between passes.
    EXPECT_EQ(static_cast<MorvaneCallBuilder*>(cheats->builder.get())->currentLocation, lobby);
    EXPECT_EQ(ButtonTexts(), (std::vector<std::string>{"Lobby", "Lobby_1"}));
    // The levels form a second column beside the locations, at 150 + 300 + 1.
    EXPECT_EQ(ButtonNamed("Lobby_1")->position.x, 451.0f);

    // A new call replaces the unfinished entry. This picker offers the opposite set: the world map
    // without the lobby, which has a level.
    cheats->Call(Find("GotoLocation"));
    Frame();
    EXPECT_EQ(ButtonTexts(), (std::vector<std::string>{"WorldMap"}));
}

TEST_F(CheatManagerTest, ShowDebugConsoleOpensTheLogViewersConsole) {
    engine::LogViewer* viewer = engine::SceneObject::Create("Log")->AddComponent<engine::LogViewer>();
    EXPECT_FALSE(viewer->ConsoleOpen());
    // Called on the class itself: the viewer in the scene is found without the test passing it in
    // or making a manager.
    CheatManager::ShowDebugConsole();
    EXPECT_TRUE(viewer->ConsoleOpen());
}

}  // namespace
#endif

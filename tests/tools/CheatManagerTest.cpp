#include <gtest/gtest.h>

#include <algorithm>

#include "GameTestFixture.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "framework/debug/CheatMessages.h"
#include "level/LevelScheduler.h"
#include "tools/CheatManager.h"

#if GAME_DEVELOPMENT
namespace {

using KTN::CheatCategory;
using KTN::CheatInfo;
using KTN::CheatSettings;

class CheatManagerTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::Screen::SetDevice(1000, 800, 100.0f);
        runtime->debugGuiEnabled = true;
    }

    // A settings asset binding F5 to RepeatLastCheat, F6 to a name no cheat has and F8 to SetMoneyTo.
    CheatSettings* AddSettings() {
        auto settings = std::make_unique<CheatSettings>();
        settings->cheatShortcuts = {
            {"F5", "RepeatLastCheat", nullptr}, {"F6", "Nope", nullptr}, {"F8", "SetMoneyTo", nullptr}};
        return static_cast<CheatSettings*>(runtime->GetResources().Add("CheatSettings", std::move(settings)));
    }

    void Frame() { runtime->Step(0.02f); }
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

    static std::shared_ptr<CheatInfo> Find(const std::string& name) {
        for (const auto& cheat : CheatSettings::CheatInfos())
            if (cheat->label == name) return cheat;
        return nullptr;
    }
    static bool Shown(const std::string& text) {
        const auto& messages = CheatMessages::Messages();
        return std::any_of(messages.begin(), messages.end(), [&](const auto& m) { return m.text == text; });
    }
    static int CountShown(const std::string& text) {
        const auto& messages = CheatMessages::Messages();
        return static_cast<int>(
            std::count_if(messages.begin(), messages.end(), [&](const auto& m) { return m.text == text; }));
    }
};

TEST_F(CheatManagerTest, InstanceIsMadeOnceOnACheatObjectThatSurvivesALoad) {
    CheatManager* cheats = CheatManager::Instance();
    ASSERT_NE(cheats, nullptr);
    EXPECT_EQ(cheats->GetSceneObject()->GetName(), "Cheat");
    EXPECT_EQ(CheatManager::Instance(), cheats);

    runtime->Scenes().RegisterBuilder("Scenes/Next", [](engine::Scene&) {});
    runtime->Scenes().LoadScene("Scenes/Next");
    runtime->Step(0.02f);
    EXPECT_EQ(CheatManager::Instance(), cheats);
}

TEST_F(CheatManagerTest, ShowingOrHidingDropsTheParameterEntryAndKeysStartActive) {
    EXPECT_TRUE(KTN::BaseCheatManager::keysActive());
    CheatManager* cheats = CheatManager::Instance();
    cheats->builder = std::make_unique<KTN::CallBuilder>(Find("SetMoneyTo"));
    cheats->Show(true);
    EXPECT_TRUE(cheats->Show());
    EXPECT_EQ(cheats->builder, nullptr);
}

TEST_F(CheatManagerTest, RegistryListsTheGameCheatsInMenuOrderWithTheirMarkers) {
    const auto& cheats = CheatSettings::CheatInfos();
    std::vector<std::string> names;
    for (const auto& cheat : cheats) names.push_back(cheat->label);
    const std::vector<std::string> expected = {"UnlockAllDerezivaPosts",
                                               "UnlockAllRurodozs",
                                               "GetNextReward",
                                               "CheatAdd50SMC",
                                               "SetSMCTo",
                                               "ChineseLanguage",
                                               "EnglishLanguage",
                                               "FrenchLanguage",
                                               "RestockKeys",
                                               "RestockAll",
                                               "UnlockPhoneAppButtons",
                                               "UnlockAllShopUpgrades",
                                               "ServeEveryone",
                                               "ReplaceHeroOnNavMesh",
                                               "DeleteAllPlayerData",
                                               "UnlockAll",
                                               "UnlockAllLevels",
                                               "UnlockCurrentChapter",
                                               "UnlockLevelsUpToNumber",
                                               "ToggleIntros",
                                               "ToggleShop",
                                               "FinishLevelWith3Stars",
                                               "FinishLevelCheat",
                                               "Restart",
                                               "GotoLocation",
                                               "GotoLevel",
                                               "SelectProfile",
                                               "CheatLaunchMinigame",
                                               "LuggageMinigame",
                                               "FinishMiniGame",
                                               "AlwaysSuccessMinigames",
                                               "FinishSimpleGame",
                                               "IncreaseScoreBy",
                                               "CheatAdd10Diamonds",
                                               "GiveMoney",
                                               "UnlockShop",
                                               "SetMoneyTo",
                                               "ShopBuyEverything",
                                               "ToggleAchievementMessages",
                                               "ClearAllAchievements",
                                               "UnlockAllAchievements",
                                               "AlmostUnlockAchievement",
                                               "ProgressAchievement",
                                               "ShowAchievementProgress",
                                               "CheatAchievementsUI",
                                               "RepeatLastCheat",
                                               "PointableStatus"};
    EXPECT_EQ(names, expected);

    EXPECT_EQ(Find("ServeEveryone")->category, CheatCategory::InGame);
    EXPECT_FALSE(Find("ServeEveryone")->autoCloseMenu);
    EXPECT_TRUE(Find("UnlockAll")->autoCloseMenu);
    EXPECT_EQ(Find("UnlockAll")->category, CheatCategory::Debug);
    EXPECT_EQ(Find("SetMoneyTo")->ToString({12}), "SetMoneyTo(12)");
    EXPECT_EQ(Find("UnlockAll")->ToString(), "UnlockAll()");
    // A display method's current result replaces the label on every pass.
    const auto intros = Find("ToggleIntros");
    EXPECT_EQ(intros->GetContent(), LevelScheduler::SkipIntroMenu());
    LevelScheduler::ToggleIntros();
    EXPECT_EQ(intros->GetContent(), LevelScheduler::SkipIntroMenu());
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
        runtime->GetInput().touchSupported = c.handheld;
        CheatSettings::Setup();
        EXPECT_EQ(Find("RepeatLastCheat")->GetContent(), c.content);
    }

    engine::LogCapture log;
    CheatManager* cheats = CheatManager::Instance();
    EXPECT_EQ(log.Count(engine::LogType::Warning, "Shortcut Nope (F6) refers to an unknown function"), 1);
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
    const Case cases[] = {
        {{900, 100}, {100, 700}, true},  {{750, 100}, {100, 700}, false}, {{900, 200}, {100, 700}, false},
        {{900, 100}, {250, 700}, false}, {{900, 100}, {100, 600}, false}, {{500, 400}, {100, 700}, false},
    };
    CheatManager* cheats = CheatManager::Instance();
    Frame();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.down.x << "," << c.down.y << " -> " << c.up.x << "," << c.up.y);
        cheats->Show(false);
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
        cheats->Show(false);
        Press(key);
        EXPECT_TRUE(cheats->Show());
    }

    // F8 runs a closing cheat with parameters: the menu hides and the entry opens.
    Press("F8");
    EXPECT_FALSE(cheats->Show());
    ASSERT_NE(cheats->builder, nullptr);
    CheatMessages::Clear();
    Press("F5");  // ignored during the entry
    EXPECT_FALSE(Shown("RepeatLastCheat()"));
    ASSERT_NE(cheats->builder, nullptr);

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
    Type("abc");
    Press("Return");
    ASSERT_NE(cheats->builder, nullptr);
    EXPECT_TRUE(cheats->builder->buildParameters.empty());
    EXPECT_EQ(cheats->builder->stringParam, "abc");

    cheats->builder->stringParam.clear();
    Press("Escape");
    EXPECT_EQ(cheats->builder, nullptr);
    EXPECT_FALSE(Shown("SetMoneyTo()"));
    // A cancelled entry is never repeated.
    CheatManager::RepeatLastCheat();
    EXPECT_TRUE(Shown("No previous cheat"));

    cheats->Call(Find("SetMoneyTo"));
    Type("12");
    ASSERT_NE(cheats->builder, nullptr);
    EXPECT_EQ(cheats->builder->stringParam, "12");
    Press("Return");
    ASSERT_NE(cheats->builder, nullptr);
    EXPECT_EQ(cheats->builder->buildParameters.size(), 1u);
    EXPECT_TRUE(cheats->builder->stringParam.empty());
    Frame();  // the next pass makes the call
    EXPECT_EQ(cheats->builder, nullptr);
    EXPECT_EQ(CountShown("SetMoneyTo(12)"), 1);
    CheatManager::RepeatLastCheat();
    EXPECT_EQ(CountShown("SetMoneyTo(12)"), 2);
}

TEST_F(CheatManagerTest, AParameterOfAnUnknownTypeIsReportedOnEveryPass) {
    CheatManager* cheats = CheatManager::Instance();
    Frame();
    engine::LogCapture log;
    cheats->Call(Find("CheatLaunchMinigame"));
    Frame();
    Frame();
    EXPECT_EQ(log.Count(engine::LogType::Error, "I don't how to get a parameter of type MiniGame"), 2);
    EXPECT_NE(cheats->builder, nullptr);
}

TEST_F(CheatManagerTest, StartCheatRunsByNameAndInGameShowsOnlyInALevel) {
    CheatManager* cheats = CheatManager::Instance();
    cheats->Show(true);
    cheats->StartCheat("RepeatLastCheat");
    EXPECT_FALSE(cheats->Show());
    EXPECT_TRUE(Shown("RepeatLastCheat()"));
    EXPECT_TRUE(Shown("No previous cheat"));
    cheats->StartCheat("NoSuchCheat");

    EXPECT_FALSE(cheats->ShouldShowCategory(CheatCategory::InGame));
    EXPECT_TRUE(cheats->ShouldShowCategory(CheatCategory::Data));
    engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
    EXPECT_TRUE(cheats->ShouldShowCategory(CheatCategory::InGame));
    EXPECT_THROW(cheats->ShouldShowCategory(static_cast<CheatCategory>(9)), std::out_of_range);
}

}  // namespace
#endif

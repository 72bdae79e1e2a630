#include <gtest/gtest.h>

#include "GameTestFixture.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "tools/CheatManager.h"

#if GAME_DEVELOPMENT
namespace {
class CheatManagerTest : public GameTestFixture {};
}  // namespace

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
    cheats->builder = "SetMinFPS";
    cheats->Show(true);
    EXPECT_TRUE(cheats->Show());
    EXPECT_TRUE(cheats->builder.empty());
}
#endif

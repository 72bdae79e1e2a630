#include <gtest/gtest.h>

#include "GameTestFixture.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "meta/shop/Bonuses.h"

namespace {

// The global bonuses give every station of a level its own parameters, and throw on a station without
// any; so every station of a shipped level must carry them, the customers' init point too.
class ShippedLevelsBonus : public GameTestFixture {
protected:
    ShippedLevelsBonus() { contentDir = GAME_CONTENT_DIR; }
};

TEST_F(ShippedLevelsBonus, AGlobalMoodDropBonusReachesEveryStationOfEachLevel) {
    for (const char* scene : {"Scenes/Lobby", "Scenes/ZEV_MVP_Bar"}) {
        Restart();
        runtime->Scenes().LoadScene(scene);
        BonusGlobalMoodDropTime bonus;
        bonus.SetName("bonus");
        bonus.bonusValue = 2.0f;
        EXPECT_NO_THROW(bonus.ApplyToUpgradable(nullptr)) << scene;
    }
}

}  // namespace

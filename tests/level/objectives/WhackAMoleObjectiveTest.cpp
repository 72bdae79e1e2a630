#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ObjectiveFixture.h"
#include "engine/SpriteRenderer.h"
#include "level/objectives/WhackAMoleObjective.h"
#include "minigames/core/MiniGame.h"
#include "stations/GameButton.h"

namespace {

// One default object (start delay 1000, delay 1500, stay 1000 game ms) on spots with game buttons; the
// template is an inactive object with a sprite renderer. Game and level time run together here.
class WhackAMoleObjectiveTest : public ObjectiveFixture {
protected:
    WhackAMoleObjective* Started(int spots, int hits = 4) {
        auto* objective = MakeObjective<WhackAMoleObjective>();
        objective->defaultAppearanceStartDelay = 1000;
        objective->defaultAppearanceDelay = 1500;
        objective->defaultStayTime = 1000;
        objective->defaultHitCount = hits;
        engine::SceneObject* templateObject = engine::SceneObject::Create("Mole");
        templateObject->SetActive(false);
        templateObject->AddComponent<engine::SpriteRenderer>();
        objective->whackAMoleObjectTemplate = templateObject;
        for (int i = 0; i < spots; ++i) {
            engine::SceneObject* spot = engine::SceneObject::Create("Spot");
            buttons.push_back(spot->AddComponent<GameButton>());
            objective->objectsPoints.emplace_back(spot->GetTransform());
        }
        StartOfShift();
        return objective;
    }
    static size_t Free(const WhackAMoleObjective* objective) { return objective->objectsPoints.size(); }
    static bool Shown(const WhackAMoleObjective* objective) {
        return objective->whackAMoleObjects.front()->spriteRenderer->IsEnabled();
    }
    std::vector<GameButton*> buttons;
};

// Shown at 1000 on the only spot, hidden at 2000, the spot free again at 4000; the appearance due at
// 3500 finds no spot and waits its delay again, to 5000.
TEST_F(WhackAMoleObjectiveTest, ASpotStaysTakenUntilTwoSecondsAfterItsHide) {
    auto* objective = Started(1);
    EXPECT_FALSE(Shown(objective));
    UntilLevelTime(1100);
    EXPECT_TRUE(Shown(objective));
    EXPECT_EQ(Free(objective), 0u);
    EXPECT_TRUE(buttons[0]->IsEnabled());
    UntilLevelTime(2100);
    EXPECT_FALSE(Shown(objective));
    EXPECT_FALSE(buttons[0]->IsEnabled());
    UntilLevelTime(3900);
    EXPECT_FALSE(Shown(objective)) << "no free spot at 3500";
    EXPECT_EQ(Free(objective), 0u);
    UntilLevelTime(4100);
    EXPECT_EQ(Free(objective), 1u);
    EXPECT_FALSE(Shown(objective));

    // A pause within the 2000 ms puts the spot back at once, and the pending return again.
    UntilLevelTime(5100);
    ASSERT_TRUE(Shown(objective)) << "shown at 5000";
    UntilLevelTime(6100);
    // A challenge's minigame: the level clock keeps running, so the pending return comes due.
    MiniGame game;
    game.isChallenge = true;
    Events().miniGameStarted.Invoke(&game);
    EXPECT_EQ(Free(objective), 1u);
    UntilLevelTime(8100);
    EXPECT_EQ(Free(objective), 2u) << "the spot is listed twice";
    EXPECT_FALSE(Shown(objective)) << "paused";
    Events().miniGameFinished.Invoke(&game);
    UntilLevelTime(9000);
    EXPECT_FALSE(Shown(objective));
    UntilLevelTime(9200);
    EXPECT_TRUE(Shown(objective)) << "started over with its start delay";
}

// Each hit counts; the last ends, hides every object and cancels the pending spot returns.
TEST_F(WhackAMoleObjectiveTest, HitsCountToTheEndWhichHidesAllAndCancelsReturns) {
    auto* objective = Started(3, 2);
    auto hitShown = [&] {
        GameButton* shown = objective->whackAMoleObjects.front()->GButton.Get();
        ASSERT_NE(shown, nullptr);
        Events().gameButtonClicked.Invoke(buttons[0] == shown ? buttons[1] : buttons[0]);
        Events().gameButtonClicked.Invoke(shown);
    };
    UntilLevelTime(1100);
    hitShown();
    EXPECT_EQ(objective->hitCount, 1) << "a tap on a spot without an object is ignored";
    EXPECT_FALSE(Shown(objective));
    EXPECT_EQ(Free(objective), 2u);
    UntilLevelTime(2700);
    ASSERT_TRUE(Shown(objective)) << "again at 2600";
    EXPECT_EQ(Free(objective), 1u) << "the hit spot is back only at 3100";
    EXPECT_FALSE(objective->IsFinished());
    hitShown();
    EXPECT_TRUE(objective->IsSuccessfull());
    EXPECT_FALSE(Shown(objective));
    UntilLevelTime(8000);
    EXPECT_EQ(Free(objective), 1u) << "no spot returns after the end";
    EXPECT_FALSE(Shown(objective));
    EXPECT_EQ(objective->hitCount, 2);
}

}  // namespace

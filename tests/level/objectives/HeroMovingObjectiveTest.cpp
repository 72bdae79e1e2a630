/*
 * Checks a meter that drains while the hero stands, fills while he walks and fails the objective
 * once it is empty. The tests raise only the start and stop events and step frames; after a stop
 * the meter is frozen for a grace of 2 s before it drains again.
 */
#include <gtest/gtest.h>

#include "ObjectiveFixture.h"
#include "level/objectives/HeroMovingObjective.h"

namespace {

// 20 ms frames of game time; the meter empties in 10 s standing.
class HeroMovingObjectiveTest : public ObjectiveFixture {
protected:
    // The duration and the gauge are set before the shift starts, so the objective starts with
    // both in place.
    HeroMovingObjective* Started() {
        auto* objective = MakeObjective<HeroMovingObjective>();
        objective->objectiveCountdownDuration = 10000;
        ObjectiveGauge* gaugeTemplate = GaugeTemplate();
        gaugeTemplate->fillTipOffset = 0.0f;
        objective->gauge = gaugeTemplate;
        StartOfShift();
        return objective;
    }
    void Walk() { Events().heroStartsMoving.Invoke(nullptr); }
    void Stop() { Events().heroStoppedMoving.Invoke(nullptr); }
};

TEST_F(HeroMovingObjectiveTest, StandingFromTheStartFailsInTheFrameAfterTheMeterIsEmpty) {
    auto* objective = Started();
    Frames(250);
    EXPECT_NEAR(objective->fillAmount, 0.5f, 0.01f);
    EXPECT_NEAR(objective->Gauge()->progressImage->fillAmount(), 0.5f, 0.01f);
    // 499 frames are 9.98 s, which leaves 0.002 in the meter; two more take it to zero or below.
    Frames(249);
    EXPECT_FALSE(objective->IsFinished());
    Frames(2);
    EXPECT_LE(objective->fillAmount, 0.0f);
    EXPECT_FALSE(objective->IsFinished()) << "the empty meter fails in the next frame";
    Frames(1);
    EXPECT_TRUE(objective->IsFinished());
    EXPECT_FALSE(objective->IsSuccessfull());
}

TEST_F(HeroMovingObjectiveTest, WalkingFillsAboveFullAndTheSurplusDelaysTheFailure) {
    auto* objective = Started();
    Walk();
    // 30 s of walking add 3 to the full meter, while the ring cannot show more than 1.
    Frames(1500);
    EXPECT_NEAR(objective->fillAmount, 4.0f, 0.02f);
    EXPECT_FLOAT_EQ(objective->Gauge()->progressImage->fillAmount(), 1.0f);
    Stop();
    // 100 frames of grace cost nothing, then 30 s of standing take 3 from the 4.
    Frames(100 + 1500);
    EXPECT_FALSE(objective->IsFinished()) << "2 s of grace and 30 s of the 40 s surplus";
    EXPECT_NEAR(objective->fillAmount, 1.0f, 0.02f);
}

// Stop, walk within the grace, stop again: frozen until 2 s after the first stop, walking included.
TEST_F(HeroMovingObjectiveTest, EachStopFreezesTheMeterUntilTheFirstGraceEnds) {
    auto* objective = Started();
    Frames(50);
    const float atStop = objective->fillAmount;
    Stop();
    Frames(25);
    Walk();
    Frames(25);
    Stop();
    // 95 frames after the first stop, 1.9 s, the meter is still frozen; 10 more pass its 2 s. A
    // grace counted from the second stop would last 50 frames longer.
    Frames(45);
    EXPECT_FLOAT_EQ(objective->fillAmount, atStop);
    EXPECT_TRUE(objective->blocked);
    Frames(10);
    EXPECT_FALSE(objective->blocked) << "the first grace ended; the second does not hold it";
    EXPECT_LT(objective->fillAmount, atStop);
}

}  // namespace

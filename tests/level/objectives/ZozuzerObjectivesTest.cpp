/*
 * Checks two objectives that respond oppositely to the same idle signal. One runs a countdown
 * while idle and fails when it is used up; the other fills a gauge while idle, drains it while
 * working, and fails if work begins before the gauge is full. The tests switch the state through
 * one event and step the clock to computed points, reading the gauge's ring or fill. Objectives
 * must get their countdown before they become active.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ObjectiveFixture.h"
#include "level/objectives/ZozuzerObjectives.h"
#include "minigames/core/MiniGame.h"

namespace {

class ZozuzerObjectivesTest : public ObjectiveFixture {
protected:
    // Returns the objective with its shift already running, so its time counts from here. The zero
    // tip offset makes the ring's fill equal to the bare share of the countdown.
    template <class T>
    T* Started(int countdown) {
        // Made as a scene makes it: the countdown is set before the objective is created.
        engine::SceneObject* object = engine::SceneObject::Create("Objective");
        object->SetActive(false);
        auto* objective = object->AddComponent<T>();
        objective->objectiveCountdownDuration = countdown;
        ObjectiveGauge* gaugeTemplate = GaugeTemplate();
        gaugeTemplate->fillTipOffset = 0.0f;
        objective->gauge = gaugeTemplate;
        object->SetActive(true);
        RecordObjectiveEvents();
        StartOfShift();
        return objective;
    }
    void Afk(bool afk) { Events().zozuzerAfkState.Invoke(afk); }
    static float Ring(BaseObjective* objective) { return objective->Gauge()->progressImage->fillAmount(); }
    int Ended() const { return static_cast<int>(std::count(raised.begin(), raised.end(), "objectiveEnded")); }
};

// Idle from 5000 fails at 25000; each change restarts the countdown; the end comes once.
TEST_F(ZozuzerObjectivesTest, IdleTooLongFailsOnceAndEachChangeRestartsTheCountdown) {
    auto* objective = Started<ZozuzerObjective>(20000);
    Afk(false);
    UntilLevelTime(5000);
    // Five seconds of work have passed and the ring is still full, so the countdown does not run
    // while working.
    EXPECT_FLOAT_EQ(Ring(objective), 1.0f);
    Afk(true);
    UntilLevelTime(15000);
    // 10000 of the 20000 ms are used up, which leaves half of the ring.
    EXPECT_NEAR(Ring(objective), 0.5f, 0.01f);
    // One frame of 20 ms short of the end; the single frame after 25000 lets the countdown run
    // out.
    UntilLevelTime(24980);
    EXPECT_FALSE(objective->IsFinished());
    UntilLevelTime(25000);
    Frames(1);
    EXPECT_TRUE(objective->IsFinished());
    EXPECT_FALSE(objective->IsSuccessfull());
    Frames(100);
    EXPECT_EQ(Ended(), 1);

    auto* second = Started<ZozuzerObjective>(20000);
    const int start = LevelClock::levelTime();
    UntilLevelTime(start + 15000);
    // Working and idle again within the same frame is enough to restart the countdown, which moves
    // the end from 20000 to 15000 + 20000 = 35000 after the start.
    Afk(false);
    Afk(true);
    UntilLevelTime(start + 34000);
    EXPECT_FALSE(second->IsFinished()) << "restarted at 15000";
    UntilLevelTime(start + 35100);
    EXPECT_TRUE(second->IsFinished());
}

// Countdown 12000: idle fills in 10 s of game time (factor 1.2), working drains in 15 s (0.8).
TEST_F(ZozuzerObjectivesTest, TheRestGaugeFillsWhileIdleAndDrainsWhileWorking) {
    auto* objective = Started<ZozuzerRestingObjective>(12000);
    // 250 frames are 5 s of the 10 s needed, so the gauge is half full. The next 260 pass the full
    // mark by 0.2 s, and the fill stays at 1.
    Frames(250);
    EXPECT_NEAR(objective->fillAmount, 0.5f, 0.01f);
    Frames(260);
    EXPECT_FLOAT_EQ(objective->fillAmount, 1.0f);
    Afk(false);
    EXPECT_FALSE(objective->IsFinished()) << "sent off with a full gauge";
    // 375 frames are 7.5 s, half of the 15 s that a full gauge takes to drain.
    Frames(375);
    EXPECT_NEAR(objective->fillAmount, 0.5f, 0.01f);
    EXPECT_NEAR(Ring(objective), 0.5f, 0.01f);
    Afk(true);
    // 200 ms of rest add only 0.02, so the gauge is near 0.52 when work calls again, and that
    // fails the objective.
    Frames(10);
    Afk(false);
    EXPECT_TRUE(objective->IsFinished());
    EXPECT_FALSE(objective->IsSuccessfull());
    Events().endOfShift.Invoke();
    EXPECT_FALSE(objective->IsSuccessfull()) << "the end of service keeps the failure";
    EXPECT_EQ(Ended(), 1);
}

TEST_F(ZozuzerObjectivesTest, TheRestObjectiveSucceedsAtTheEndOfService) {
    auto* objective = Started<ZozuzerRestingObjective>(12000);
    // The gauge is at about 0.02 here, so success at the end of service does not depend on a full
    // gauge.
    Frames(10);
    Events().endOfShift.Invoke();
    EXPECT_TRUE(objective->IsSuccessfull());
    EXPECT_TRUE(objective->ended);
}

TEST_F(ZozuzerObjectivesTest, NeitherGaugeMovesDuringAMinigame) {
    auto* idle = Started<ZozuzerObjective>(20000);
    auto* resting = Started<ZozuzerRestingObjective>(12000);
    Frames(50);
    const float idleRing = Ring(idle);
    const float rest = resting->fillAmount;
    MiniGame game;
    scheduler->OnMiniGameStarted(&game);
    // 200 frames are 4 s, which would otherwise take 0.2 off the ring and add 0.4 to the rest
    // gauge.
    Frames(200);
    EXPECT_FLOAT_EQ(Ring(idle), idleRing);
    EXPECT_FLOAT_EQ(resting->fillAmount, rest);
    scheduler->OnMiniGameFinished(&game);
    Frames(50);
    EXPECT_LT(Ring(idle), idleRing);
    EXPECT_GT(resting->fillAmount, rest);
}

}  // namespace

/*
 * Checks the waits and delayed calls that run on the level clock or on game time, and what holds,
 * ends or cancels them. Routines started on a Host suspend on a wait object and look at it again
 * as frames are stepped; what they do is written to a log that the test compares. The type of the
 * delay given to CustomInvoke::Invoke picks the clock: a whole number means level milliseconds, a
 * float means seconds of game time.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <vector>

#include "engine/Runtime.h"
#include "engine/Time.h"
#include "framework/TimeScale.h"
#include "framework/WaitForMilliseconds.h"
#include "level/LevelScheduler.h"
#include "level/clock/CustomInvoke.h"
#include "level/clock/WaitForLevelTime.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"

using engine::Routine;
using KTN::CustomInvoke;
using KTN::PausableWaitForLevelTime;
using KTN::WaitForDurationInLevel;
using KTN::WaitForLevelTime;

namespace {

// Adds nothing to Component; it only gives routines an owner that can be deactivated or destroyed.
class Host : public engine::Component {};

// A running shift whose clock gains 125 ms a frame (frames of 1/8 s are exact in binary).
class LevelWaits : public ::testing::Test {
protected:
    void SetUp() override {
        LevelScheduler::levelTime(0);
        scheduler = engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>();
        // Without this the clock would stand at 0 however many frames are stepped.
        scheduler->gameStarted = true;
        host = engine::SceneObject::Create("Host")->AddComponent<Host>();
    }
    void Frames(int count) { runtime.StepFrames(count, kFrame); }
    static int Clock() { return LevelScheduler::levelTime(); }

    static constexpr float kFrame = 0.125f;
    engine::Runtime runtime;
    LevelScheduler* scheduler = nullptr;
    Host* host = nullptr;
};

// The wait is taken as a shared pointer by value, so the suspended routine keeps it alive. The log
// is a plain pointer and must outlive the routine.
Routine WaitThenRecord(std::shared_ptr<engine::CustomWait> wait, std::vector<int>* log) {
    co_await wait;
    log->push_back(LevelScheduler::levelTime());
}

}  // namespace

TEST_F(LevelWaits, LevelTimeCallRunsAtFirstFrameAtOrAfterItsTimeAndNeverWhileClockHeld) {
    LevelScheduler::levelTime(1000);
    std::vector<int> ranAt;
    // From 1000 the calls are due at 1300, 1126, 1125, 1001 and 1000. The first frame reaches 1125
    // and runs three of them; 1126 misses that frame by one millisecond and has to wait for 1250,
    // and 1300 for 1375.
    for (int delay : {300, 126, 125, 1, 0})
        CustomInvoke::Invoke(
            host, [&ranAt] { ranAt.push_back(Clock()); }, delay);
    EXPECT_TRUE(ranAt.empty()) << "a delayed call never runs inside the call that makes it";

    Frames(1);
    EXPECT_EQ(ranAt, (std::vector<int>{1125, 1125, 1125}));

    scheduler->PausedInUi = true;
    // Five frames of running clock would reach 1750, past both calls still pending, so only the
    // held clock keeps them back.
    Frames(5);
    EXPECT_EQ(Clock(), 1125);
    EXPECT_EQ(ranAt.size(), 3u) << "game time ran on, the level clock did not";

    scheduler->PausedInUi = false;
    Frames(3);
    EXPECT_EQ(ranAt, (std::vector<int>{1125, 1125, 1125, 1250, 1375}));
}

TEST_F(LevelWaits, LevelTimeCallHoldsWhileInLevelCinematicPausesEvenPastItsTime) {
    auto* loader = engine::SceneObject::Create("Cinematic")->AddComponent<InGameCinematicSceneLoader>();
    LevelScheduler::levelTime(1000);
    int calls = 0;
    CustomInvoke::Invoke(
        host, [&calls] { ++calls; }, 40);

    loader->Pause = true;
    LevelScheduler::levelTime(5000);
    Frames(3);
    EXPECT_EQ(Clock(), 1000) << "writes to the clock are ignored while paused";
    EXPECT_EQ(calls, 0);

    loader->Pause = false;
    // The pause is lifted just for this write, since the clock would ignore it otherwise. 1040 is
    // exactly when the call is due, 1000 + 40.
    LevelScheduler::levelTime(1040);
    loader->Pause = true;
    Frames(2);
    EXPECT_EQ(calls, 0) << "the clock is past the call's time, but the pause holds the wait itself";

    loader->Pause = false;
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Clock(), 1165);
}

TEST_F(LevelWaits, DurationEndTimeClampsNegativeAndSaturatesHugeInConstructorAndSet) {
    struct Case {
        int clock, duration, end;
    };
    // A negative duration gives an end time of 0, not 995. The fourth case lands exactly on
    // INT_MAX without overflow, while 1000 + INT_MAX would overflow an int and must stop at
    // INT_MAX instead.
    const Case cases[] = {
        {1000, -5, 0},
        {1000, 0, 1000},
        {1000, 500, 1500},
        {1000, INT_MAX - 1000, INT_MAX},
        {1000, INT_MAX, INT_MAX},
        {0, INT_MAX, INT_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "clock " << c.clock << ", duration " << c.duration);
        LevelScheduler::levelTime(c.clock);
        WaitForDurationInLevel made(c.duration);
        EXPECT_EQ(made.waitForTime, c.end);
        // Armed with 0 first, so its end time starts out at the current clock and Set has to
        // replace it.
        WaitForDurationInLevel reArmed(0);
        EXPECT_EQ(reArmed.Set(c.duration).waitForTime, c.end);
        // An end time equal to the clock is already over: with the clock at 1000, a duration of 0
        // does not wait.
        EXPECT_EQ(reArmed.KeepWaiting(), c.end > c.clock);
    }
}

TEST_F(LevelWaits, NegativeDurationEndsAtFirstCheckAndHugeOneNeverEnds) {
    LevelScheduler::levelTime(1000);
    std::vector<int> negative, huge;
    // The wait is over before it starts, yet the routine still suspends and resumes only in the
    // next frame, which is why it records 1125 and not 1000.
    host->StartRoutine(WaitThenRecord(std::make_shared<WaitForDurationInLevel>(-5), &negative));
    host->StartRoutine(WaitThenRecord(std::make_shared<WaitForDurationInLevel>(INT_MAX), &huge));
    EXPECT_TRUE(negative.empty());
    Frames(1);
    EXPECT_EQ(negative, std::vector<int>{1125});
    Frames(20);
    EXPECT_TRUE(huge.empty());
}

// A stored wait re-armed for each step, as gameplay keeps one in a field.
Routine Steps(std::shared_ptr<PausableWaitForLevelTime> wait, std::vector<int> times, std::vector<int>* log) {
    for (int time : times) {
        // Re-arming must come before the co_await, or the routine would wait on the time of the
        // step before. The test holds the same object, so its pause and CancelWait act on
        // whichever step is in progress.
        wait->Set(time);
        co_await wait;
        log->push_back(LevelScheduler::levelTime());
    }
}

TEST_F(LevelWaits, StoredPausableWaitIsReArmedHeldByItsPauseAndCancelled) {
    auto wait = std::make_shared<PausableWaitForLevelTime>();
    EXPECT_EQ(wait->waitForTime, 0);
    EXPECT_FALSE(wait->pause);
    std::vector<int> log;
    host->StartRoutine(Steps(wait, {250, 500, 100000}, &log));

    Frames(2);
    EXPECT_EQ(log, std::vector<int>{250});

    wait->pause = true;
    // The clock goes from 250 to 750, well past the 500 of the second step, so nothing but the
    // pause is holding it.
    Frames(4);
    EXPECT_EQ(log, std::vector<int>{250}) << "the pause holds the wait past its time";
    wait->CancelWait();
    Frames(1);
    EXPECT_EQ(log, std::vector<int>{250}) << "a cancelled wait still holds while paused";
    wait->pause = false;
    Frames(1);
    EXPECT_EQ(log, (std::vector<int>{250, 1000}));

    // The third step waits for 100000, so an entry at 1125 can come only from the cancel.
    wait->CancelWait();
    Frames(1);
    EXPECT_EQ(log, (std::vector<int>{250, 1000, 1125}))
        << "cancelling ends the far-off wait at its next check";
}

TEST_F(LevelWaits, GameTimeWaitsRunWhileLevelClockIsHeldAndStopUnderTimeScaleZero) {
    scheduler->PausedInUi = true;
    // Moves game time off zero before the waits begin, which shows that they count from their own
    // start: 300 ms from 125 is due at 425 and ends in the frame at 500, and 0.25 s is due at 375.
    Frames(1);  // game time 125 ms
    std::vector<int> milliseconds, seconds;
    host->StartRoutine(WaitThenRecord(std::make_shared<KTN::WaitForMilliseconds>(300), &milliseconds));
    CustomInvoke::Invoke(
        host, [&seconds] { seconds.push_back(1); }, 0.25f);

    KTN::TimeScale::Pause();
    // Ten frames at normal speed would be 1250 ms, enough to end both waits.
    Frames(10);
    KTN::TimeScale::Play();
    EXPECT_TRUE(milliseconds.empty());
    EXPECT_TRUE(seconds.empty());

    Frames(2);  // game time 375 ms
    EXPECT_TRUE(milliseconds.empty());
    EXPECT_EQ(seconds.size(), 1u);
    Frames(1);  // 500 ms, past 125 + 300
    EXPECT_EQ(milliseconds.size(), 1u);
    EXPECT_EQ(Clock(), 0);
}

TEST_F(LevelWaits, RepeatedCallRunsUntilIntervalsReachTimeThenEndAction) {
    struct Case {
        float interval, time;
        int calls;
    };
    // The action repeats until the summed intervals reach the time, so the last one may overshoot:
    // 0.3 needs four calls (1.2) to cover 1.0, and 0.5 needs two. A time of 0 is reached before
    // the first call.
    for (const Case& c :
         {Case{0.3f, 1.0f, 4}, Case{0.25f, 1.0f, 4}, Case{0.5f, 1.0f, 2}, Case{0.3f, 0.0f, 0}}) {
        SCOPED_TRACE(testing::Message() << "interval " << c.interval << ", time " << c.time);
        std::vector<char> log;
        CustomInvoke::InvokeRepeating(
            host, [&log] { log.push_back('a'); }, [&log] { log.push_back('e'); }, c.interval, c.time);
        if (c.time == 0.0f) {
            EXPECT_EQ(log, std::vector<char>{'e'}) << "no action, end action at once";
        }
        // 2.5 s is enough for the slowest case to finish, so no routine is left to write to this
        // log after it goes out of scope.
        Frames(20);
        std::vector<char> expected(c.calls, 'a');
        expected.push_back('e');
        EXPECT_EQ(log, expected);
    }
}

TEST_F(LevelWaits, RepeatedCallStartsOneIntervalAfterTheCall) {
    std::vector<double> at;
    // Intervals of 0.25 s fall on whole frames, so the calls come at exactly 0.25, 0.5 and 0.75;
    // the third is needed because 0.5 is short of 0.6. The end action may be null.
    CustomInvoke::InvokeRepeating(
        host, [&at] { at.push_back(engine::Time::TimeSinceStart()); }, nullptr, 0.25f, 0.6f);
    Frames(10);
    ASSERT_EQ(at.size(), 3u);
    EXPECT_DOUBLE_EQ(at[0], 0.25);
    EXPECT_DOUBLE_EQ(at[2], 0.75);
}

TEST_F(LevelWaits, DelayedCallDiesWithItsComponentsRoutines) {
    struct Case {
        const char* how;
        void (*cancel)(Host*, engine::RoutineHandle&);
    };
    const Case cases[] = {
        {"object deactivated",
         [](Host* h, engine::RoutineHandle&) { h->GetSceneObject()->SetActive(false); }},
        {"object destroyed", [](Host* h, engine::RoutineHandle&) { engine::Destroy(h->GetSceneObject()); }},
        {"routines stopped", [](Host* h, engine::RoutineHandle&) { CustomInvoke::StopAllRoutines(h); }},
        {"handle stopped", [](Host*, engine::RoutineHandle& handle) { handle.Stop(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        auto* owner = engine::SceneObject::Create("Owner")->AddComponent<Host>();
        // Tells whether the owner still exists, so the plain pointer is not followed after the
        // object has been destroyed.
        engine::Ref<Host> alive = owner;
        int calls = 0;
        // Both calls are due after 400 ms, one on each clock. Six frames make 750 ms, so a call
        // that survived its cancel would be counted.
        engine::RoutineHandle level = CustomInvoke::Invoke(
            owner, [&calls] { ++calls; }, 400);
        engine::RoutineHandle game = CustomInvoke::Invoke(
            owner, [&calls] { ++calls; }, 0.4f);
        Frames(1);
        c.cancel(owner, level);
        c.cancel(owner, game);
        Frames(1);
        // Activating the object again must not bring its routines back.
        if (alive) owner->GetSceneObject()->SetActive(true);
        Frames(4);
        EXPECT_EQ(calls, 0);
    }
}

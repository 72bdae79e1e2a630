/*
 * Steps the engine frame by frame and checks when the level clock of LevelScheduler advances, by
 * how much, and what holds it. The clock is read and written through static functions, while flags
 * on the scheduler, the time scale, the cinematic loader and game events decide whether a frame
 * adds to it. Setting gameStarted is what lets it run, so the tests that expect progress do that
 * first.
 */
#include <gtest/gtest.h>

#include <functional>

#include "app/ui/PointerManager.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"
#include "minigames/core/MiniGame.h"
#include "story/cinematics/InGameCinematicSceneLoader.h"

namespace {

class LevelClockRun : public ::testing::Test {
protected:
    void SetUp() override {
        // A clock that is not zero beforehand lets the first test tell a real reset from a clock
        // that was at 0 all along.
        LevelScheduler::levelTime(500);
        scheduler = engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>();
    }
    // Built with the fixture, so it exists before SetUp creates any scene object.
    engine::Runtime runtime;
    LevelScheduler* scheduler = nullptr;
};

}  // namespace

TEST_F(LevelClockRun, CreationResetsClockAndHoldsItUntilTheShiftStarts) {
    EXPECT_EQ(LevelScheduler::Instance(), scheduler);
    EXPECT_EQ(LevelScheduler::levelTime(), 0);
    runtime.StepFrames(3, 0.1f);
    EXPECT_EQ(LevelScheduler::levelTime(), 0);
    EXPECT_EQ(LevelScheduler::floatLevelDeltaTime(), 0.0f);
    EXPECT_EQ(scheduler->GetLevelProgressPercentage(), 0.0f);
}

TEST_F(LevelClockRun, EachFrameAddsOnlyTheWholeMillisecondsOfItsFrameTime) {
    scheduler->gameStarted = true;
    struct Case {
        float frame;
        int frames, gained;
    };
    // The fraction of each frame is dropped, not carried over: 1/60 s is 16.67 ms and adds 16, so
    // 60 frames give 960; 1/30 s adds 33, so 30 frames give 990; 0.02 s is a whole 20 ms and loses
    // nothing.
    for (const Case& c : {Case{1.0f / 60.0f, 60, 960}, Case{1.0f / 30.0f, 30, 990}, Case{0.02f, 50, 1000}}) {
        SCOPED_TRACE(c.frame);
        const int start = LevelScheduler::levelTime();
        runtime.StepFrames(c.frames, c.frame);
        EXPECT_EQ(LevelScheduler::levelTime() - start, c.gained);
        EXPECT_EQ(LevelScheduler::floatLevelTime(), static_cast<float>(LevelScheduler::levelTime()));
        // The frame time keeps the fraction that the clock drops, so adding up deltas gives more
        // than the clock shows.
        EXPECT_EQ(LevelScheduler::floatLevelDeltaTime(), c.frame);
    }
}

TEST_F(LevelClockRun, HeldByInterfacePauseAndTimeScaleZero) {
    scheduler->gameStarted = true;
    scheduler->PausedInUi = true;
    runtime.StepFrames(3, 0.1f);
    EXPECT_EQ(LevelScheduler::levelTime(), 0);
    EXPECT_EQ(LevelScheduler::floatLevelDeltaTime(), 0.0f);
    scheduler->PausedInUi = false;
    engine::Time::SetTimeScale(0.0f);
    runtime.StepFrames(3, 0.1f);
    EXPECT_EQ(LevelScheduler::levelTime(), 0);
    engine::Time::SetTimeScale(1.0f);
    // One frame gives exactly 100, so the time that passed during the two holds is not made up
    // afterwards.
    runtime.Step(0.1f);
    EXPECT_EQ(LevelScheduler::levelTime(), 100);
}

TEST_F(LevelClockRun, WritesAreIgnoredWhileAnInLevelCinematicPausesTheLevel) {
    auto* loader = engine::SceneObject::Create("Cinematic")->AddComponent<InGameCinematicSceneLoader>();
    EXPECT_EQ(InGameCinematicSceneLoader::Instance(), loader);
    scheduler->gameStarted = true;
    // From here both setters leave the clock alone, so neither 4000 below may show up in it.
    loader->Pause = true;
    LevelScheduler::levelTime(4000);
    LevelScheduler::floatLevelTime(4000.0f);
    runtime.StepFrames(2, 0.1f);
    EXPECT_EQ(LevelScheduler::levelTime(), 0);
    EXPECT_EQ(LevelScheduler::floatLevelTime(), 0.0f);
    EXPECT_EQ(LevelScheduler::floatLevelDeltaTime(), 0.1f) << "the frame time is still given";

    loader->Pause = false;
    // Writes count again as soon as the pause is lifted, without a frame in between. The fraction
    // is cut, not rounded, and both getters then give the same whole millisecond: 1234.9 becomes
    // 1234 and 1234.0.
    LevelScheduler::floatLevelTime(1234.9f);
    EXPECT_EQ(LevelScheduler::levelTime(), 1234);
    EXPECT_EQ(LevelScheduler::floatLevelTime(), 1234.0f);
}

TEST_F(LevelClockRun, StandsStillWhileSomethingHoldsIt) {
    scheduler->gameStarted = true;
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    MiniGame challenge, other, another;
    challenge.isChallenge = true;
    struct Case {
        const char* name;
        std::function<void()> hold, release;
        // Whether the clock goes on during the hold, as it does for a challenge minigame.
        bool runs;
    };
    const Case cases[] = {
        {"challenge minigame", [&] { events.miniGameStarted.Invoke(&challenge); },
         [&] { events.miniGameFinished.Invoke(&challenge); }, true},
        {"other minigame, until any minigame finishes", [&] { events.miniGameStarted.Invoke(&other); },
         [&] { events.miniGameFinished.Invoke(&another); }, false},
        {"phone", [&] { events.phoneOpened.Invoke(); }, [&] { events.phoneClosed.Invoke(); }, false},
        {"interface pause", [&] { scheduler->PausedInUi = true; }, [&] { scheduler->PausedInUi = false; },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The clock keeps its value from case to case, so each case measures a difference: three
        // frames of 0.1 s add 300 or nothing.
        int start = LevelScheduler::levelTime();
        c.hold();
        runtime.StepFrames(3, 0.1f);
        EXPECT_EQ(LevelScheduler::levelTime() - start, c.runs ? 300 : 0);
        c.release();
        start = LevelScheduler::levelTime();
        // The very next frame after the release must count in full.
        runtime.Step(0.1f);
        EXPECT_EQ(LevelScheduler::levelTime() - start, 100);
    }
}

// The clock follows both events one frame late, while the pointer block changes inside the events
// themselves. Four frames of 100 ms show it: the first counts (100), the second is held, the third
// is still held although the story has finished, and the fourth counts (200).
TEST_F(LevelClockRun, StoryTellingHoldsItFromTheEndOfItsFirstFrame) {
    scheduler->gameStarted = true;
    auto* pointer = engine::SceneObject::Create("Pointer")->AddComponent<KTN::PointerManager>();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.tellStoryStarted.Invoke();
    EXPECT_TRUE(pointer->IsBlockedBy(32)) << "the Cinematic pointer bit is set at once";
    runtime.Step(0.1f);
    EXPECT_EQ(LevelScheduler::levelTime(), 100) << "the frame of tellStoryStarted still counts";
    runtime.Step(0.1f);
    EXPECT_EQ(LevelScheduler::levelTime(), 100);
    EXPECT_TRUE(scheduler->IsPlayingCinematic());
    events.tellStoryFinished.Invoke();
    EXPECT_FALSE(pointer->IsBlockedBy(32));
    runtime.Step(0.1f);
    EXPECT_EQ(LevelScheduler::levelTime(), 100) << "still held in the frame in which it ends";
    runtime.Step(0.1f);
    EXPECT_EQ(LevelScheduler::levelTime(), 200);
}

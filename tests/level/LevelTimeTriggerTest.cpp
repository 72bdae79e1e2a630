/*
 * Checks when level-time callbacks fire: triggers at fixed or random times of a shift, and
 * repeated show and hide appearances. Listeners note a label with the level time, the tests step
 * frames to move the clock, and the notes are compared with the expected times. Trigger tests add
 * their listeners before raising startOfShift, while appearance tests run a routine directly with
 * a shift length of their own. The level time is shared by all of them, so a test that replays a
 * shift sets it back to 0 first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/LevelBalancing.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/RoutineStarter.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "level/LevelTimeTrigger.h"
#include "level/MultipleAppearanceParameters.h"
#include "level/clock/LevelClock.h"

namespace {

// A running level clock (20 ms a frame) on a shift of `serviceDuration`.
class LevelTimesTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        balancing.serviceDuration = 3000;
        // The composition points at the fixture's own balancing, so a test can change the duration
        // up to the start of the shift.
        composition.balancing = &balancing;
        scheduler = engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
        // The flag is set directly because this fixture raises neither levelLoaded nor levelReady.
        scheduler->gameStarted = true;
    }
    void StartOfShift() { KTN::GameEventSystem::Events().startOfShift.Invoke(&composition); }
    void Frames(int count, float frame = 0.02f) { runtime->StepFrames(count, frame); }
    // Steps until the level time, at most that many frames.
    void Until(int ms, float frame = 0.02f) {
        // The time is checked before each step, so nothing runs if it is already reached, and the
        // last step may overshoot by up to a frame. The cap ends the loop if the clock stands
        // still.
        for (int i = 0; i < 1000000 && LevelClock::levelTime() < ms; ++i) runtime->Step(frame);
    }
    // A note of the level time at each call, under the label.
    std::function<void()> Note(const std::string& label) {
        // The label is captured by value because the listener outlives the argument; the time is
        // read at the call, not here.
        return [this, label] { notes.emplace_back(label, LevelClock::levelTime()); };
    }

    LevelBalancing balancing;
    LevelComposition composition;
    LevelScheduler* scheduler = nullptr;
    std::vector<std::pair<std::string, int>> notes;
};

TEST_F(LevelTimesTest, FixedTriggersFireAtTheirTimeOrAtOnceFromTheEndOrAtZero) {
    auto* triggers = engine::SceneObject::Create("Triggers")->AddComponent<LevelTimeTrigger>();
    struct Case {
        int time;
        bool fromEnding;
        int firesAt;
    };
    // With a duration of 3000, {5000, true} gives 3000 - 5000 = -2000 and fires at once, as -20
    // does, while {1000, true} gives 2000. The later times are multiples of the 20 ms frame, so
    // they can be matched exactly.
    const std::vector<Case> cases = {{0, false, 0},   {3000, true, 0},     {5000, true, 0},
                                     {-20, false, 0}, {1000, false, 1000}, {1000, true, 2000}};
    triggers->fixedTimeTriggers.resize(cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        triggers->fixedTimeTriggers[i].time = cases[i].time;
        triggers->fixedTimeTriggers[i].timeFromEnding = cases[i].fromEnding;
        triggers->fixedTimeTriggers[i].OnReachedLevelTime.AddListener(Note(std::to_string(i)));
    }
    StartOfShift();
    EXPECT_EQ(notes.size(), 4u) << "the four at the start, inside startOfShift";
    Until(3000);
    ASSERT_EQ(notes.size(), cases.size());
    // The label is the case index, so the order among the four that fire together does not matter.
    for (const auto& [label, at] : notes) EXPECT_EQ(at, cases[std::stoul(label)].firesAt) << label;
    Until(6000);
    EXPECT_EQ(notes.size(), cases.size()) << "once per shift";
}

TEST_F(LevelTimesTest, RandomTriggersDrawFromTheirRangeInEitherDirection) {
    for (int run = 0; run < 20; ++run) {
        LevelClock::levelTime(0);
        notes.clear();
        engine::SceneObject* object = engine::SceneObject::Create("Triggers");
        auto* triggers = object->AddComponent<LevelTimeTrigger>();
        triggers->randomTimeTriggers.resize(2);
        triggers->randomTimeTriggers[0].from = 500;
        triggers->randomTimeTriggers[0].to = 700;
        triggers->randomTimeTriggers[0].OnReachedLevelTime.AddListener(Note("forward"));
        // From the end, from < to gives a first bound above the second: 2500 down towards 2300.
        triggers->randomTimeTriggers[1].from = 500;
        triggers->randomTimeTriggers[1].to = 700;
        triggers->randomTimeTriggers[1].timeFromEnding = true;
        triggers->randomTimeTriggers[1].OnReachedLevelTime.AddListener(Note("backward"));
        StartOfShift();
        Until(3000);
        ASSERT_EQ(notes.size(), 2u);
        EXPECT_GE(notes[0].second, 500);
        // A time drawn between two frames is noticed at the next one, hence the extra 20 ms on
        // both upper limits.
        EXPECT_LT(notes[0].second, 700 + 20);
        EXPECT_GT(notes[1].second, 2300);
        EXPECT_LE(notes[1].second, 2500 + 20);
        // Without this, the triggers of earlier runs would still be there to answer the next
        // startOfShift and add notes.
        engine::DestroyImmediate(object);
    }
}

TEST_F(LevelTimesTest, ADeactivatedTriggerFiresNothingUntilTheNextShift) {
    engine::SceneObject* object = engine::SceneObject::Create("Triggers");
    auto* triggers = object->AddComponent<LevelTimeTrigger>();
    triggers->fixedTimeTriggers.resize(1);
    triggers->fixedTimeTriggers[0].time = 1000;
    triggers->fixedTimeTriggers[0].OnReachedLevelTime.AddListener(Note("fired"));
    StartOfShift();
    // Switching off drops the pending trigger, and switching on again does not bring it back: only
    // a new startOfShift does.
    object->SetActive(false);
    object->SetActive(true);
    Until(2000);
    EXPECT_TRUE(notes.empty());
    LevelClock::levelTime(0);
    StartOfShift();
    Until(1000);
    EXPECT_EQ(notes.size(), 1u);
}

// Runs the appearance routine on an owner object, without startOfShift; the shift length is
// whatever the test passes to Tick.
class AppearancesTest : public LevelTimesTest {
protected:
    void SetUp() override {
        LevelTimesTest::SetUp();
        owner = engine::SceneObject::Create("Owner")->AddComponent<KTN::RoutineStarter>();
        // No random shift, so the tests can expect exact times.
        appearances.appearanceRandomTimeShift = 0;
        appearances.show.AddListener(Note("show"));
    }
    void WithHide() { appearances.hide.AddListener(Note("hide")); }
    void Tick(int shiftDuration) { owner->StartRoutine(appearances.Tick(shiftDuration)); }

    KTN::RoutineStarter* owner = nullptr;
    MultipleAppearanceParameters appearances;
};

TEST_F(AppearancesTest, CountZeroCallsNothingAndWithoutHideListenerOnlyShows) {
    appearances.appearanceCount = 0;
    WithHide();
    Tick(4000);
    Until(5000);
    EXPECT_TRUE(notes.empty());

    MultipleAppearanceParameters showsOnly;
    showsOnly.appearanceRandomTimeShift = 0;
    showsOnly.show.AddListener(Note("show"));
    LevelClock::levelTime(0);
    owner->StartRoutine(showsOnly.Tick(4000));
    Until(5000);
    using Notes = std::vector<std::pair<std::string, int>>;
    // Three appearances split the shift into four equal parts: 4000 / 4 = 1000 between shows.
    EXPECT_EQ(notes, (Notes{{"show", 1000}, {"show", 2000}, {"show", 3000}}));
    EXPECT_EQ(showsOnly.Duration(), 0);
}

TEST_F(AppearancesTest, AnAppearanceDueBeforeThePreviousEndShowsRightAfterThatHide) {
    WithHide();
    // Longer than the 1000 ms spacing, so each appearance is still showing when the next falls
    // due.
    appearances.appearanceDuration = 1500;
    Tick(4000);
    Until(6000);
    ASSERT_EQ(notes.size(), 6u);
    EXPECT_EQ(notes[0], (std::pair<std::string, int>{"show", 1000}));
    EXPECT_EQ(notes[1], (std::pair<std::string, int>{"hide", 2500}));
    EXPECT_EQ(notes[2].first, "show");
    EXPECT_EQ(notes[2].second, notes[1].second) << "due at 2000: at once after the hide, in its frame";
    EXPECT_EQ(notes[3].first, "hide");
    // The end counts from the aimed time, not from the late show: 2000 + 1500 = 3500, not 2500 +
    // 1500 = 4000.
    EXPECT_EQ(notes[3].second, 3500);
}

// Started late, the routine shows every appearance already due at once, in order, each with its hide, and
// waits only for the first one still ahead. A count far above what the shift holds does not hold a frame.
TEST_F(AppearancesTest, AppearancesAlreadyDueComeAtOnceWhenTheRoutineStarts) {
    using Notes = std::vector<std::pair<std::string, int>>;
    WithHide();
    appearances.appearanceCount = 4;
    LevelClock::levelTime(4200);
    Tick(5000);  // aimed at 1000, 2000, 3000 and 4000, lasting to 2000, 3000, 4000 and 5000
    // No frame has been stepped yet: the routine runs inside StartRoutine up to its first wait. At
    // 4200 the first three ends have passed, but the fourth, at 5000, has not, so its hide is
    // missing here.
    EXPECT_EQ(notes, (Notes{{"show", 4200},
                            {"hide", 4200},
                            {"show", 4200},
                            {"hide", 4200},
                            {"show", 4200},
                            {"hide", 4200},
                            {"show", 4200}}));
    Until(5000);
    EXPECT_EQ(notes.back().first, "hide");
    EXPECT_GE(notes.back().second, 5000);

    MultipleAppearanceParameters endless;
    endless.appearanceCount = std::numeric_limits<int>::max();
    int shows = 0;
    endless.show.AddListener([&] { ++shows; });
    owner->StartRoutine(endless.Tick(0));
    // The limits below only ask that one go shows more than a few and still stops early; they do
    // not fix the size of a batch.
    const int firstFrame = shows;
    EXPECT_GT(firstFrame, 3);
    EXPECT_LT(firstFrame, 100000);
    Frames(1);
    EXPECT_GT(shows, firstFrame) << "the rest go on in the next frames";
    // The routine still has appearances left, and its listener writes to a local of this test, so
    // it must stop before the test returns.
    owner->StopAllRoutines();
}

TEST_F(AppearancesTest, PausedDuringAnAppearanceHideComesAfterThePause) {
    WithHide();
    appearances.appearanceCount = 1;
    // One appearance is aimed at 2000 / 2 = 1000 and would normally hide at 2000.
    Tick(2000);
    Until(1200);
    ASSERT_EQ(notes.size(), 1u);
    appearances.SetPause(true);
    // The level clock runs on during the pause, well past the due hide, which is held back and
    // comes in the first frame afterwards.
    Until(2500);
    EXPECT_EQ(notes.size(), 1u);
    appearances.SetPause(false);
    Frames(1);
    ASSERT_EQ(notes.size(), 2u);
    EXPECT_EQ(notes[1].first, "hide");
    EXPECT_GE(notes[1].second, 2500);
}

TEST_F(AppearancesTest, TheDefaultsSpreadThreeOneSecondAppearancesOverAFourMinuteShift) {
    MultipleAppearanceParameters defaults;
    defaults.show.AddListener(Note("show"));
    defaults.hide.AddListener(Note("hide"));
    owner->StartRoutine(defaults.Tick(240000));
    Until(241000, 0.1f);
    ASSERT_EQ(notes.size(), 6u);
    for (int k = 1; k <= 3; ++k) {
        const auto& show = notes[static_cast<size_t>(2 * (k - 1))];
        const auto& hide = notes[static_cast<size_t>(2 * k - 1)];
        EXPECT_EQ(show.first, "show");
        // Shows are aimed at 240000 / 4 = 60000 and its multiples. The tolerance leaves 2500 for
        // the random shift, which is not zeroed here, and 100 for one of the longer frames used in
        // this test.
        EXPECT_NEAR(show.second, k * 60000, 2500 + 100) << k;
        EXPECT_EQ(hide.first, "hide");
        EXPECT_NEAR(hide.second - show.second, 1000, 100) << k;
    }
}

}  // namespace

/*
 * Checks the automatic search for a graphics quality and the settings around it: resolution,
 * stored choice, frame rate target, debug entries and time scale. The manager applies a level and,
 * while probing and not held back by pauseQualityProbing, measures the frame rate and moves one
 * level up or down until the rate fits or the next move would undo the last. Tests simulate
 * devices by stepping frames of a fixed length and collect applied levels from OnQualitySet. The
 * quality and the probing flag live in the store, so some cases restart and clear or preset it
 * before the manager is made.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "app/shell/PerformanceManager.h"
#include "app/ui/TimeManager.h"
#include "characters/CustomerSpawner.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/debug/CheatMessages.h"

namespace {

using Quality = PerformanceManager::Quality;

// The tests share the applied list and the choice of when the manager appears. Listening has to
// begin before MakeManager for the level applied at the start to be recorded.
class PerformanceManagerTest : public GameTestFixture {
protected:
    // Records every applied level; the manager is made by the caller.
    void RecordLevels() {
        KTN::GameEventSystem::Events().OnQualitySet.AddListener(
            KTN::Listener::Of([this](Quality q) { applied.push_back(q); }), this);
    }
    // The listener captures this fixture, so it is removed before the base class tears the game
    // down.
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        GameTestFixture::TearDown();
    }
    PerformanceManager* MakeManager() {
        return engine::SceneObject::Create("Performance")->AddComponent<PerformanceManager>();
    }
    // Frames at `fps` for `seconds` of real time.
    void Run(int fps, double seconds) {
        // Turns a duration into a whole number of equal frames. Adding 0.5 rounds to the nearest:
        // 10.5 seconds at 20 fps give 210.5, cut to 210 frames of 0.05 seconds.
        runtime->StepFrames(static_cast<int>(seconds * fps + 0.5), 1.0f / static_cast<float>(fps));
    }

    // Holds every application in order, including repeats of the same level, so it shows more than
    // the changes alone.
    std::vector<Quality> applied;
};

// One simulated device: the rates it reaches and the complete list of levels the manager should
// apply to it.
struct ProbeCase {
    const char* name;
    std::vector<int> rates;  // one per measurement
    std::vector<Quality> levels;
};

}  // namespace

// The steady band runs from 27 to 45 fps, both ends included. At 50 the level rises from High to
// Ultra; 25 there sends it back to High, where the search stops instead of climbing again. At 20
// it falls to Medium, then to Low, where no lower level is left and the third measurement ends the
// search.
TEST_F(PerformanceManagerTest, ProbingStepsUntilTheLevelHoldsOrWouldSwingBack) {
    const std::vector<ProbeCase> cases = {
        {"fast device climbs once, swings back from Ultra",
         {50, 25},
         {Quality::High, Quality::High, Quality::Ultra, Quality::High}},
        {"slow device walks down to Low",
         {20, 20, 20},
         {Quality::High, Quality::High, Quality::Medium, Quality::Low}},
        {"exactly the lower bound holds", {27}, {Quality::High, Quality::High}},
        {"exactly the upper bound holds", {45}, {Quality::High, Quality::High}},
    };
    for (const ProbeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        // A finished search leaves its level and a probing flag of 0 in the store. Without
        // clearing them, the next case would start from the last one's result and never probe.
        store.DeleteAll();
        applied.clear();
        RecordLevels();
        PerformanceManager* manager = MakeManager();
        EXPECT_TRUE(manager->pauseQualityProbing) << "a search starts waiting for a busy level";
        // While searching, the target is far above any tested rate, so it doesn't limit what is
        // measured.
        EXPECT_EQ(engine::Screen::targetFrameRate(), 1000);
        // Thirty seconds at 50 fps would be enough to raise the level, so the expected lists also
        // prove that nothing is measured while the search is held.
        Run(50, 30.0);
        manager->pauseQualityProbing = false;
        runtime->Step(0.02f);
        // Ten seconds per rate match one measurement, so each entry in rates meets the level
        // chosen by the one before it.
        for (int rate : c.rates) Run(rate, 10.0);
        // An extra second lets a last measurement finish despite rounding in the frame times. Its
        // 30 fps lie inside the band and so don't push the result either way.
        Run(30, 1.0);
        EXPECT_EQ(applied, c.levels);
        EXPECT_FALSE(PerformanceManager::IsProbing());
        // The default of -1 separates a stored 0 from a key that was never written.
        EXPECT_EQ(store.GetInt("QualityProbing", -1), 0);
        EXPECT_EQ(store.GetString("Quality"), ToString(c.levels.back()));
        EXPECT_EQ(engine::Screen::targetFrameRate(), 30) << "held at the handheld rate once the search ends";
        // Each pass registers a listener of its own, so this one has to go or a later level could
        // be recorded twice.
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
    }
}

// Six seconds at 20 fps are too short for a decision. After the level is cleared, 30 more seconds
// at that rate change nothing, yet the search is only held, not ended: IsProbing stays true.
TEST_F(PerformanceManagerTest, ClearingTheLevelDropsTheRunningMeasurement) {
    RecordLevels();
    PerformanceManager* manager = MakeManager();
    manager->pauseQualityProbing = false;
    Run(20, 6.0);
    KTN::GameEventSystem::Events().onClearLevel.Invoke();
    Run(20, 30.0);
    EXPECT_EQ(applied, (std::vector<Quality>{Quality::High, Quality::High}));
    EXPECT_TRUE(PerformanceManager::IsProbing());

    manager->pauseQualityProbing = false;  // a busy level again: a whole new measurement
    // Slightly more than one measurement's length, so a single step from High to Medium is
    // reached.
    Run(20, 10.5);
    EXPECT_EQ(applied.back(), Quality::Medium);
}

// The search waits for a busy level, and three active customers count as busy. After the first and
// second spawn it is still held; the third releases it.
TEST_F(PerformanceManagerTest, TheThirdActiveCustomerWakesTheSearch) {
    RecordLevels();
    PerformanceManager* manager = MakeManager();
    auto* spawner = engine::SceneObject::Create("Spawner")->AddComponent<CustomerSpawner>();
    for (int active = 1; active <= 3; ++active) {
        // The list grows before the event is raised because the count is checked in response to
        // the event. The entries can be empty and the event's argument null, since only the number
        // of customers matters here.
        spawner->activeCustomers.emplace_back();
        KTN::GameEventSystem::Events().customerSpawned.Invoke(nullptr);
        EXPECT_EQ(manager->pauseQualityProbing, active < 3) << active << " active";
    }
    Run(20, 10.5);
    EXPECT_EQ(applied.back(), Quality::Medium);
}

// The width follows the device's shape: 2340 x 1080 at 720 lines gives 2340 * 720 / 1080 = 1560.
// Going back to Ultra must restore the device's size, not scale up from the reduced one.
TEST_F(PerformanceManagerTest, UltraRendersAtTheDeviceResolutionOtherLevelsAt720Lines) {
    engine::Screen::SetDevice(2340, 1080, 400.0f);
    // Ends the search beforehand so that no measurement changes the level during the test.
    PerformanceManager::IsProbing(false);
    PerformanceManager::CurrentQuality(Quality::Ultra);  // no manager yet: only stored
    EXPECT_EQ(engine::Screen::width(), 2340);
    MakeManager();
    EXPECT_EQ(engine::Screen::currentResolution(), (engine::Resolution{2340, 1080, 60}));
    for (Quality q : {Quality::Low, Quality::Medium, Quality::High}) {
        PerformanceManager::CurrentQuality(q);
        EXPECT_EQ(engine::Screen::currentResolution(), (engine::Resolution{1560, 720, 60}));
    }
    PerformanceManager::CurrentQuality(Quality::Ultra);
    EXPECT_EQ(engine::Screen::currentResolution(), (engine::Resolution{2340, 1080, 60}));
    EXPECT_TRUE(engine::Screen::fullScreen());
}

TEST_F(PerformanceManagerTest, ThePlayersChoiceIsStoredByNameAndEndsTheSearch) {
    MakeManager();
    // Overloads decide the meaning here: a float is a position on the quality scale, with 1.0 as
    // Medium, while the bool further down switches HD on. Passing an int would be ambiguous
    // between the two.
    PerformanceManager::UserSetQuality(1.0f);
    EXPECT_EQ(store.GetString("Quality"), "Medium");
    EXPECT_EQ(store.GetInt("QualityProbing", -1), 0);
    EXPECT_EQ(engine::Screen::targetFrameRate(), 30);
    PerformanceManager::UserSetQuality(true);
    EXPECT_TRUE(PerformanceManager::IsHD());

    // Stored names must match exactly. A lower case first letter, a trailing space or a number
    // isn't recognised, and the level falls back to High.
    for (const char* stored : {"high", "Ultra ", "7", ""}) {
        Restart();
        store.SetString("Quality", stored);
        EXPECT_EQ(PerformanceManager::CurrentQuality(), Quality::High) << '"' << stored << '"';
    }
}

TEST_F(PerformanceManagerTest, DebugEntries) {
    // Without a manager there is no limit to show, so the entry prints a question mark and must
    // not fail.
    EXPECT_EQ(PerformanceManager::MinFPS(), "MinFPS : ?");
    MakeManager();
    PerformanceManager::SetMaxFPS(50);
    EXPECT_EQ(PerformanceManager::MaxFPS(), "MaxFPS : 50");
    EXPECT_EQ(PerformanceManager::ShowQuality(), "Quality = High (Probing)");
    // A retry during a running search starts no second one and only leaves a message in the cheat
    // log.
    PerformanceManager::RetryAutoQuality();
    ASSERT_FALSE(CheatMessages::Messages().empty());
    EXPECT_NE(CheatMessages::Messages().back().text.find("Already probing quality"), std::string::npos);

    auto* camera = engine::SceneObject::Create("Main Camera");
    // The antialiasing entries work on the main camera, which is found by this tag, so the camera
    // and its post processing must exist before they are called.
    camera->tag = "MainCamera";
    camera->AddComponent<engine::Camera>();
    camera->AddComponent<engine::PostProcessing>();
    PerformanceManager::Set_AntiAliasing_x4();
    EXPECT_EQ(PerformanceManager::DisplayAAValue(), "Antialiasing = x2 / true");
    PerformanceManager::Set_AntiAliasing_x0();
    EXPECT_EQ(PerformanceManager::DisplayAAValue(), "Antialiasing = x0 / false");
}

// The preset changes in the first frame and not on creation, which is why it is still 0 right
// after AddComponent.
TEST_F(PerformanceManagerTest, QualitySetterPicksPresetTwoOnItsFirstFrame) {
    engine::SceneObject::Create("Setter")->AddComponent<QualitySetter>();
    EXPECT_EQ(engine::GraphicsSettings::qualityPresetIndex(), 0);
    runtime->Step(0.02f);
    EXPECT_EQ(engine::GraphicsSettings::qualityPresetIndex(), 2);
}

// Setting the flag to the value it already has raises nothing, so listeners can rely on strict
// alternation. The counter is 1 after two pauses and 2 after the release.
TEST_F(PerformanceManagerTest, PauseFlagRaisesOnlyOnChange) {
    int raised = 0;
    KTN::GameEventSystem::Events().pauseChanged.AddListener(KTN::Listener::Of([&raised](bool) { ++raised; }),
                                                            this);
    TimeManager::IsPaused(true);
    TimeManager::IsPaused(true);
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f);
    TimeManager::IsPaused(false);
    EXPECT_EQ(raised, 2);
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
}

#if GAME_DEVELOPMENT
TEST_F(PerformanceManagerTest, TimeScaleEntriesKeepAFloorOfOneTenth) {
    // Each row sets a start value, runs one debug entry and names the scale expected afterwards.
    // The plain function pointer takes both the static entries and a lambda without captures.
    struct Case {
        float start;
        void (*entry)();
        float expected;
    };
    const Case cases[] = {
        {1.0f, [] { TimeManager::SetTimeScale(0.05f); }, 0.1f},
        {0.15f, TimeManager::SlowDownTime, 0.05f},
        {0.1f, TimeManager::SlowDownTime, 0.1f},
        {3.0f, TimeManager::SlowDownTime, 2.0f},
        {1.0f, TimeManager::SpeedUpTime, 2.0f},
        {0.5f, TimeManager::SpeedUpTime, 0.6f},
    };
    for (const Case& c : cases) {
        // Sets the engine's scale directly, past the entry's own limits, so that a row can begin
        // at any value.
        engine::Time::SetTimeScale(c.start);
        c.entry();
        // Steps of a tenth aren't exact in float, so the comparison allows a small difference.
        EXPECT_NEAR(engine::Time::TimeScale(), c.expected, 1e-5) << "from " << c.start;
    }
    // Relies on the last row, which leaves the scale at 0.6. A row added after it changes the text
    // expected here.
    EXPECT_EQ(TimeManager::ShowTimeScale().find("SetTimeScale(x0.6)") != std::string::npos, true);
}
#endif

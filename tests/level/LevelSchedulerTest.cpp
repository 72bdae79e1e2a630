/*
 * Runs the level scheduler through whole shifts and checks the order and level time of the events
 * it raises, from the intro to the result popup, along with stopping, restarting, stored results
 * and debug switches. Most shift tests record events into the fixture's `log`, start a shift with
 * a customer list or none, step the runtime until something happens and compare the log with the
 * expected course. The test plays the other side where the scheduler waits: it raises
 * customerExit, challengeFinished, introFinished or outroFinished itself. The scheduler is reached
 * through static calls, so tests that start several shifts destroy it between rounds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "LevelTestFixture.h"
#include "app/effects/CameraGroup.h"
#include "app/shell/GameStart.h"
#include "app/ui/TimeManager.h"
#include "characters/Customer.h"
#include "characters/PersistentCustomer.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Time.h"
#include "engine/TimelineAsset.h"
#include "framework/PlayerData.h"
#include "level/ScoreSystem.h"
#include "meta/NewLocationPopup.h"
#include "stations/CleanTableStation.h"
#include "story/cinematics/CinematicsHolder.h"

namespace {

using Timeline = std::vector<std::pair<std::string, int>>;

class ShiftRoutine : public LevelFixture {
protected:
    // The course of the shift as (event, level time) pairs.
    Timeline Course() const {
        Timeline course;
        for (const auto& raised : log) course.emplace_back(raised.name, raised.levelTime);
        return course;
    }
    // The recorders are registered with &log as their context. A test that calls this in a loop
    // must drop them with UnregisterFromAllEvents(&log) after each round, or the next shift would
    // be logged twice.
    void RecordShift() {
        Record({{"locationLayoutModified", &Events().locationLayoutModified},
                {"endOfShift", &Events().endOfShift},
                {"cleanBonusCheck", &Events().cleanBonusCheck},
                {"levelFinished", &Events().levelFinished},
                {"endOfShiftContinuePressed", &Events().endOfShiftContinuePressed},
                {"requestCloseLoadingScreen", &Events().requestCloseLoadingScreen},
                {"cinematicRequested", &Events().cinematicRequested}});
        Record("startOfShift", Events().startOfShift);
        Record("spawnCustomer", Events().spawnCustomer);
        Record("findPersistentCustomer", Events().findPersistentCustomer);
    }
    bool WasRaised(const std::string& name) const { return Count(name) > 0; }
    // Returns both kinds as Customer, so whoever handles the exit has to find out from the object
    // itself whether the visit was persistent.
    Customer* MakeCustomer(bool persistent, bool dummy = false) {
        engine::SceneObject* object = engine::SceneObject::Create("Customer");
        Customer* customer =
            persistent ? object->AddComponent<PersistentCustomer>() : object->AddComponent<Customer>();
        customer->IsDummy = dummy;
        return customer;
    }
    // The runtime's resources own the timeline; the holder only points to it. Without an asset the
    // holder exists but has no intro to play.
    CinematicsHolder* MakeHolder(bool withIntro) {
        auto* holder = engine::SceneObject::Create("Cinematics")->AddComponent<CinematicsHolder>();
        if (withIntro)
            holder->IntroAsset = static_cast<engine::TimelineAsset*>(
                runtime->GetResources().Add("Timelines/Intro", std::make_unique<engine::TimelineAsset>()));
        return holder;
    }
};

}  // namespace

// A customer list and the exact course it must give, in level milliseconds.
struct ArrivalCase {
    const char* name;
    std::vector<std::pair<int, bool>> entries;  // time, persistent
    Timeline course;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in failure messages; it
// has to stay in the namespace of ArrivalCase.
void PrintTo(const ArrivalCase& c, std::ostream* out) {
    *out << c.name;
}

class CustomerArrival : public ShiftRoutine, public ::testing::WithParamInterface<ArrivalCase> {};

TEST_P(CustomerArrival, CustomersArriveAtTheirAbsoluteTimesInListOrder) {
    std::vector<CustomerParameters> customers;
    for (auto [time, persistent] : GetParam().entries) customers.push_back(Entry(time, persistent));
    RecordShift();
    // The scheduler is handed the address of the list, so the vector has to live as long as the
    // shift is stepped.
    StartShift(&customers);
    ASSERT_TRUE(StepUntil([this] { return WasRaised("endOfShift"); }));
    Timeline course = Course();
    // Closing the loading screen belongs to the intro, which has its own tests; the courses list
    // only the start, the arrivals and the end.
    std::erase_if(course, [](auto& r) { return r.first == "requestCloseLoadingScreen"; });
    EXPECT_EQ(course, GetParam().course);
}

// The shift ends at the later of the 10000 ms service duration and the last arrival: an arrival at
// 5000 gives 10000, one at 12000 gives 12000. The list is not sorted: an entry for 1000 behind one
// for 3000 waits its turn and, being overdue, arrives at 3000 too. The lambda turns the case names
// into test names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(LevelScheduler, CustomerArrival,
                         ::testing::Values(ArrivalCase{"TwoAtZeroOneAt5000",
                                                       {{0, false}, {0, false}, {5000, false}},
                                                       {{"locationLayoutModified", 0},
                                                        {"startOfShift", 0},
                                                        {"spawnCustomer", 0},
                                                        {"spawnCustomer", 0},
                                                        {"spawnCustomer", 5000},
                                                        {"endOfShift", 10000}}},
                                           ArrivalCase{"EarlierTimeComesRightAfterTheOneBefore",
                                                       {{3000, false}, {1000, false}},
                                                       {{"locationLayoutModified", 0},
                                                        {"startOfShift", 0},
                                                        {"spawnCustomer", 3000},
                                                        {"spawnCustomer", 3000},
                                                        {"endOfShift", 10000}}},
                                           ArrivalCase{"AfterTheServiceDurationEndOfShiftFollowsIt",
                                                       {{12000, false}},
                                                       {{"locationLayoutModified", 0},
                                                        {"startOfShift", 0},
                                                        {"spawnCustomer", 12000},
                                                        {"endOfShift", 12000}}},
                                           ArrivalCase{"PersistentEntriesFindAPersistentCustomer",
                                                       {{0, true}, {100, false}},
                                                       {{"locationLayoutModified", 0},
                                                        {"startOfShift", 0},
                                                        {"findPersistentCustomer", 0},
                                                        {"spawnCustomer", 100},
                                                        {"endOfShift", 10000}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShiftRoutine, ExitWaitCountsDownOnCustomerExit) {
    RecordShift();
    // Two normal entries and a persistent one, which gives the counts 2 and 1 checked below.
    const std::vector<CustomerParameters> customers = {Entry(0), Entry(0), Entry(0, true)};
    LevelScheduler* scheduler = StartShift(&customers);
    ASSERT_TRUE(StepUntil([this] { return WasRaised("endOfShift"); }));
    auto& exits = *scheduler->waitForAllClientExited;
    EXPECT_EQ(exits.normalClientCount, 2);
    EXPECT_EQ(exits.persistentClientCount, 1);

    // An exiting customer and the two counts expected after it; the steps build on each other.
    struct Step {
        const char* who;
        Customer* customer;
        int normal, persistent;
    };
    for (const Step& step : {Step{"a dummy changes nothing", MakeCustomer(false, true), 2, 1},
                             Step{"a persistent customer", MakeCustomer(true), 2, 0},
                             Step{"a customer", MakeCustomer(false), 1, 0}}) {
        SCOPED_TRACE(step.who);
        Events().customerExit.Invoke(step.customer);
        EXPECT_EQ(exits.normalClientCount, step.normal);
        EXPECT_EQ(exits.persistentClientCount, step.persistent);
        // Gives the scheduler time to end the level too early, which it must not do while a
        // customer is left.
        runtime->StepFrames(3, 0.1f);
        EXPECT_FALSE(WasRaised("levelFinished"));
    }
    // One normal and no persistent customer remain, a total of one.
    EXPECT_TRUE(scheduler->IsLastCustomer());
    Events().customerExit.Invoke(nullptr);  // none counts a persistent visit
    // With the normal count still at 1 the total is now 1 - 1 = 0, and the level finishes: the
    // wait looks at the sum of both counts, not at each one reaching zero.
    EXPECT_EQ(exits.persistentClientCount, -1);
    ASSERT_TRUE(StepUntil([this] { return WasRaised("levelFinished"); }, 0.1f, 2));
}

TEST_F(ShiftRoutine, ExitCounterOfAStoppedShiftIsNeverCalledAgain) {
    const std::vector<CustomerParameters> customers = {Entry(0), Entry(0)};
    LevelScheduler* scheduler = StartShift(&customers);
    Record("startOfShift", Events().startOfShift);
    ASSERT_TRUE(StepUntil([this] { return WasRaised("startOfShift"); }));
    // Kept as a plain address for comparison only, because the counter is destroyed before it is
    // used below.
    const void* counter = scheduler->waitForAllClientExited.get();

    // Mid-shift restart: the level's scenes are replaced, the scheduler and its counter are destroyed.
    LevelScheduler::RestartLevel();
    // The restart takes several frames; the listeners can be checked only once the old scheduler
    // is gone and the map scene is no longer loaded.
    ASSERT_TRUE(StepUntil([this] {
        return LevelScheduler::Instance() == nullptr && !runtime->Scenes().GetSceneByPath("Scenes/Map");
    }));
    // The counter registers with itself as the context, so an entry still carrying its address
    // would be called after its destruction.
    for (const auto& [event, entries] : KTN::GameEventSystem::Instance().Listeners())
        for (const auto& entry : entries) EXPECT_NE(entry.context, counter);
    // Raises the event the counter listened to, to show that the exit is handled without it.
    Events().customerExit.Invoke(MakeCustomer(false));
    runtime->Step(0.1f);
}

// The dirty flags of the tables in the level, and the course expected from the end of the shift
// on.
struct CleanTableCase {
    const char* name;
    std::vector<bool> tables;  // dirty flags
    Timeline course;
};

// Needed in this namespace for the same reason as the one for ArrivalCase.
void PrintTo(const CleanTableCase& c, std::ostream* out) {
    *out << c.name;
}

class CleanTables : public ShiftRoutine, public ::testing::WithParamInterface<CleanTableCase> {};

TEST_P(CleanTables, BonusCheckWaitsForDirtyTablesOnGameTime) {
    Record({{"endOfShift", &Events().endOfShift},
            {"cleanBonusCheck", &Events().cleanBonusCheck},
            {"levelFinished", &Events().levelFinished}});
    // The tables are placed before the shift starts. Nothing in the test cleans a dirty one, so
    // the check has to follow after the delay and not wait for a clean table.
    for (bool dirty : GetParam().tables)
        engine::SceneObject::Create("Table")->AddComponent<CleanTableStation>()->dirty = dirty;
    // Without a customer list there is no exit to wait for, and the times after endOfShift come
    // from the tables alone.
    StartShift(nullptr);
    ASSERT_TRUE(StepUntil([this] { return WasRaised("levelFinished"); }));
    EXPECT_EQ(Course(), GetParam().course);
}

// The clock runs on game time here (nothing holds it), so the level times show the game-time waits:
// CleanTableDelay is 1000 ms, the check is followed by half a second.
INSTANTIATE_TEST_SUITE_P(
    LevelScheduler, CleanTables,
    ::testing::Values(
        CleanTableCase{"NoTableGoesStraightOn", {}, {{"endOfShift", 10000}, {"levelFinished", 10000}}},
        CleanTableCase{"NoneDirty",
                       {false, false},
                       {{"endOfShift", 10000}, {"cleanBonusCheck", 10000}, {"levelFinished", 10500}}},
        CleanTableCase{"OneDirty",
                       {false, true},
                       {{"endOfShift", 10000}, {"cleanBonusCheck", 11000}, {"levelFinished", 11500}}}),
    [](const auto& info) { return std::string(info.param.name); });

// The level finishes at 10000 ms and the popup opens 2000 ms later, at 12000. Unlike the game
// intro level, the popup then waits for the player, so endOfShiftContinuePressed must not be
// raised yet.
TEST_F(ShiftRoutine, StoryLevelOpensTheEndOfShiftPopupAfterTheDelay) {
    RecordShift();
    LevelScheduler* scheduler = StartShift(nullptr);
    ASSERT_TRUE(StepUntil([this] { return WasRaised("levelFinished"); }));
    EXPECT_EQ(log.back().levelTime, 10000);
    ASSERT_TRUE(StepUntil([scheduler] { return scheduler->GetResultPopup() != nullptr; }));
    EXPECT_EQ(LevelScheduler::levelTime(), 12000) << "delayBeforeEndOfShiftPopup level milliseconds";
    EXPECT_TRUE(scheduler->IsLevelEnd());
    // The cast checks the kind of popup as well: a story level must open the one for shifts, not
    // the one for challenges.
    auto* popup = dynamic_cast<TestEndOfShiftPopup*>(scheduler->GetResultPopup());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->initialized, 1);
    EXPECT_FALSE(scheduler->IsRunning()) << "the promotion answered at once";
    EXPECT_FALSE(WasRaised("endOfShiftContinuePressed"));
}

// The popup needs both the delay after the end of the shift and the finished challenge, in either
// order.
TEST_F(ShiftRoutine, ChallengeLevelWaitsForTheChallengeToFinish) {
    for (int challengeAt : {5000, 11000, 13000}) {
        SCOPED_TRACE(challengeAt);
        log.clear();
        Level(0)->isChallenge = true;
        LevelScheduler* scheduler = StartShift(nullptr);
        ASSERT_TRUE(StepUntil([] { return LevelScheduler::levelTime() >= 4000; }));
        ASSERT_TRUE(StepUntil([challengeAt] { return LevelScheduler::levelTime() >= challengeAt; }));
        Events().challengeFinished.Invoke();
        ASSERT_TRUE(StepUntil([scheduler] { return scheduler->GetResultPopup() != nullptr; }));
        // The delay is over at 12000, and a finished challenge is noticed one 100 ms step later.
        // Finishing at 5000 or 11000 therefore gives 12000, and finishing at 13000 gives 13100.
        EXPECT_EQ(LevelScheduler::levelTime(), std::max(12000, challengeAt + 100));
        auto* popup = dynamic_cast<TestEndOfChallengePopup*>(scheduler->GetResultPopup());
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->initialized, 1);
        // A challenge leaves this false, while a story level has it true once its popup is open.
        EXPECT_FALSE(scheduler->IsLevelEnd());
        EXPECT_FALSE(scheduler->IsRunning());
        // The next round starts a shift of its own, and the static calls must then reach the new
        // scheduler.
        engine::DestroyImmediate(scheduler->GetSceneObject());
    }
}

// The same 2000 ms delay runs from 10000 to 12000, but then the scheduler raises the continue
// event itself, as there is no popup on which it could be pressed.
TEST_F(ShiftRoutine, GameIntroLevelContinuesWithoutPopup) {
    RecordShift();
    Level(0)->isGameIntro = true;
    LevelScheduler* scheduler = StartShift(nullptr);
    ASSERT_TRUE(StepUntil([this] { return WasRaised("endOfShiftContinuePressed"); }));
    EXPECT_EQ(log.back().levelTime, 12000);
    EXPECT_EQ(scheduler->GetResultPopup(), nullptr);
    EXPECT_EQ(runtime->FindObjectOfType<ResultScreenPopup>(true), nullptr);
    EXPECT_FALSE(scheduler->IsRunning());
}

TEST_F(ShiftRoutine, WithoutATimelineIntroTheLoadingScreenClosesAtOnce) {
    struct Case {
        const char* name;
        bool holder, introAsset, skipIntro;
    };
    // In the last case both the holder and its asset are there, so only the switch can keep the
    // intro from playing.
    for (const Case& c : {Case{"no holder", false, false, false}, Case{"no intro asset", true, false, false},
                          Case{"intros skipped", true, true, true}}) {
        SCOPED_TRACE(c.name);
        log.clear();
        // The switch is static and outlives a scheduler, so each round sets it before its shift
        // starts.
        LevelScheduler::skipIntro(c.skipIntro);
        if (c.holder) MakeHolder(c.introAsset);
        RecordShift();
        LevelScheduler* scheduler = StartShift(nullptr);
        runtime->Step(0.1f);
        // One step is enough for the three events, and the list is exact: cinematicRequested must
        // be missing.
        EXPECT_EQ(Names(), (std::vector<std::string>{"requestCloseLoadingScreen", "locationLayoutModified",
                                                     "startOfShift"}));
        // Without this the recorders would add up from round to round; the holder goes as well,
        // since the next case may need a level without one.
        KTN::GameEventSystem::UnregisterFromAllEvents(&log);
        engine::DestroyImmediate(scheduler->GetSceneObject());
        if (auto* holder = runtime->FindObjectOfType<CinematicsHolder>())
            engine::DestroyImmediate(holder->GetSceneObject());
    }
}

TEST_F(ShiftRoutine, TimelineIntroHoldsTheShiftUntilIntroFinished) {
    const std::string key = "Tutorial_WatchedLobby_1 (LevelBalancing)";
    // A stored 0 must not keep the intro from playing, and it has to be 1 afterwards.
    KTN::PlayerData::SaveInt(key, 0);
    MakeHolder(true);
    RecordShift();
    LevelScheduler* scheduler = StartShift(nullptr);
    runtime->StepFrames(20, 0.1f);
    // After 20 steps, two seconds, only the request has been raised: the loading screen is not
    // asked to close and the shift has not started.
    EXPECT_EQ(Names(), std::vector<std::string>{"cinematicRequested"});
    EXPECT_EQ(KTN::PlayerData::LoadInt(key, -1), 0);
    Events().introFinished.Invoke();
    ASSERT_TRUE(StepUntil([this] { return WasRaised("startOfShift"); }));
    EXPECT_EQ(KTN::PlayerData::LoadInt(key, -1), 1) << "stored on every play, after the intro";
    EXPECT_TRUE(scheduler->WasTutorialWatched());
}

// The intro can end while cinematicRequested is still being raised. A scheduler that began to
// listen for the end, or cleared its mark, only after raising the request would miss it and wait
// forever.
TEST_F(ShiftRoutine, IntroEndingInsideTheRequestDoesNotHoldTheShift) {
    MakeHolder(true);
    RecordShift();
    Events().cinematicRequested.AddListener(KTN::Listener::Of([this] { Events().introFinished.Invoke(); }),
                                            &log);
    StartShift(nullptr);
    runtime->StepFrames(2, 0.1f);
    EXPECT_TRUE(WasRaised("startOfShift"));
}

TEST_F(ShiftRoutine, StoppedDuringTheIntroTheTutorialIsNotStored) {
    MakeHolder(true);
    RecordShift();
    LevelScheduler* scheduler = StartShift(nullptr);
    runtime->StepFrames(2, 0.1f);
    ASSERT_TRUE(WasRaised("cinematicRequested"));
    LevelScheduler::StopCurrentLevel();
    EXPECT_FALSE(scheduler->IsRunning());
    // A late end of the intro must neither start the stopped shift nor store the tutorial as
    // watched.
    Events().introFinished.Invoke();
    runtime->StepFrames(5, 0.1f);
    EXPECT_FALSE(WasRaised("startOfShift"));
    EXPECT_FALSE(KTN::PlayerData::HasKey("Tutorial_WatchedLobby_1 (LevelBalancing)"));
}

TEST_F(ShiftRoutine, StopCurrentLevelClearsTheLevelInOrder) {
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        log.clear();
        LevelScheduler* scheduler = StartShift(nullptr);
        runtime->StepFrames(3, 0.1f);
        // Set before pauseChanged is recorded, so the log shows only the change that stopping the
        // level makes.
        TimeManager::IsPaused(paused);
        Record({{"requestOpenLoadingScreen", &Events().requestOpenLoadingScreen},
                {"onClearLevel", &Events().onClearLevel},
                {"levelLeft", &Events().levelLeft}});
        Record("pauseChanged", Events().pauseChanged);
        LevelScheduler::StopCurrentLevel();
        std::vector<std::string> expected = {"requestOpenLoadingScreen", "onClearLevel", "levelLeft"};
        // Stopping a paused level ends the pause after the loading screen is requested and before
        // the level is cleared, which puts pauseChanged at index 1. In the round without a pause
        // the event must not be raised.
        if (paused) expected.insert(expected.begin() + 1, "pauseChanged");
        EXPECT_EQ(Names(), expected);
        EXPECT_FALSE(scheduler->IsRunning());
        EXPECT_FALSE(TimeManager::IsPaused());
        // The time scale is global; left at zero it would freeze whatever is loaded next.
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
        KTN::GameEventSystem::UnregisterFromAllEvents(&log);
        engine::DestroyImmediate(scheduler->GetSceneObject());
    }
}

TEST_F(ShiftRoutine, RestartLevelStartsTheSameLevelAgain) {
    StartShift(nullptr, 1);
    runtime->StepFrames(3, 0.1f);
    LevelComposition* loaded = nullptr;
    // Added once the first level is running, so `loaded` can only be set by the load that the
    // restart causes.
    Events().levelLoaded.AddListener(KTN::Listener::Of([&loaded](LevelComposition* const& c) { loaded = c; }),
                                     &log);
    Record({{"requestOpenLoadingScreen", &Events().requestOpenLoadingScreen},
            {"restartLevel", &Events().restartLevel}});
    LevelScheduler::RestartLevel();
    // These events are raised inside the call, with the loading screen requested twice; the load
    // itself follows in later frames.
    EXPECT_EQ(Names(), (std::vector<std::string>{"requestOpenLoadingScreen", "requestOpenLoadingScreen",
                                                 "restartLevel"}));
    ASSERT_TRUE(StepUntil([&loaded] { return loaded != nullptr; }));
    // Index 1 was started, so falling back to the first level of the location would fail here.
    EXPECT_EQ(loaded, &Lobby()->levels[1]);
}

// These are static and can be called from outside a level, where they must return without raising
// an event.
TEST_F(ShiftRoutine, StopAndRestartDoNothingWithoutAScheduler) {
    Record({{"requestOpenLoadingScreen", &Events().requestOpenLoadingScreen},
            {"onClearLevel", &Events().onClearLevel},
            {"restartLevel", &Events().restartLevel}});
    LevelScheduler::StopCurrentLevel();
    LevelScheduler::RestartLevel();
    LevelScheduler::FinishLevel();
    EXPECT_TRUE(log.empty());
}

TEST_F(ShiftRoutine, LevelDataGivesChapterNumberTypeAndStars) {
    struct Case {
        int levelNumber;
        bool challenge;
        int score;
        uint32_t chapter, number;
        LevelType type;
        int stars;
        const char* text;
    };
    auto* scheduler = engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
    // No shift is started: GetLevelData needs only the scheduler, its current level and the score.
    scheduler->CurrentLevel = Level(0);
    // The expected values split the level number by tens: 23 gives chapter 23 / 10 + 1 = 3 and
    // number 23 % 10 = 3, 7 gives chapter 1 and number 7, and 0 still belongs to chapter 1. A
    // score of 250 earns two stars and 300 earns three; without a star the level is not won.
    for (const Case& c :
         {Case{0, false, 0, 1, 0, LevelType::Story, 0, "Chapter=1, Level=0, Type=Story, Won=False"},
          Case{23, false, 250, 3, 3, LevelType::Story, 2, "Chapter=3, Level=3, Type=Story, Won=True"},
          Case{7, true, 300, 1, 7, LevelType::Challenge, 3,
               "Chapter=1, Level=7, Type=Challenge, Won=True"}}) {
        SCOPED_TRACE(c.text);
        Level(0)->levelNumber = c.levelNumber;
        Level(0)->isChallenge = c.challenge;
        ScoreSystem::Instance()->currentScore = c.score;
        const LevelFinishedEventData data = LevelScheduler::GetLevelData();
        EXPECT_EQ(data.level.chapter(), c.chapter);
        EXPECT_EQ(data.level.number(), c.number);
        EXPECT_EQ(data.level.type(), c.type);
        // Pins the numeric values of the enum, 3 for a challenge and 1 for a story level, so
        // reordering it fails here.
        EXPECT_EQ(static_cast<int>(data.level.type()), c.challenge ? 3 : 1);
        EXPECT_EQ(data.stars, c.stars);
        EXPECT_EQ(data.ToString(), c.text);
    }
}

TEST_F(ShiftRoutine, StarsCountEveryThresholdTheScoreReaches) {
    struct Case {
        std::vector<int> thresholds;
        int score, stars;
    };
    LevelBalancing* level = Level(0);
    // The result is the position of the last threshold in the list that the score reaches. For
    // sorted lists this equals the number reached: 99 gives 0, 100 gives 1 and 250 gives 2. For
    // 100, 300, 200, 250 a score of 250 reaches the fourth entry and gives 4, although it is below
    // 300. An empty list gives 0.
    for (const Case& c :
         {Case{{100, 200, 300}, 99, 0}, Case{{100, 200, 300}, 100, 1}, Case{{100, 200, 300}, 250, 2},
          Case{{100, 200, 300}, 300, 3}, Case{{100, 300, 200, 250}, 250, 4}, Case{{}, 500, 0}}) {
        SCOPED_TRACE(c.score);
        level->starScore = c.thresholds;
        EXPECT_EQ(LevelScheduler::GetStarsObtained(level, c.score), c.stars);
    }
}

namespace {
// A record of another type stored under a result key.
struct ForeignRecord {
    int bestScore = 7;
    void Describe(engine::FieldVisitor& v) { v.Field("bestScore", bestScore); }
    const char* TypeName() const { return "ForeignRecord"; }
};
}  // namespace

TEST_F(ShiftRoutine, UnreadableStoredResultCountsAsNoMouse) {
    auto* scheduler = engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
    scheduler->CurrentLevel = Level(0);
    const std::string key = ScoreSystem::KeyForLocationAndBalancing(Lobby(), Level(0));
    // The key joins the location's name, the level's name and a fixed ending; the cases below
    // overwrite the record under this key.
    ASSERT_EQ(key, "Lobby_Lobby_1_result");
    ScoreSystem::LevelResult found;
    found.mouseFound = true;
    ScoreSystem::SaveLevelResult(key, found);
    // Shows that a readable record does report the mouse, so the false results below come from the
    // bad data and not from a missing find.
    EXPECT_TRUE(LevelScheduler::GetLevelData().isMouseCollected);
    const std::string valid = KTN::PlayerData::LoadString(key, "");

    struct Case {
        const char* name;
        std::function<void()> store;
    };
    // The lambdas hold references to `key` and `valid`, which outlive the loop. Cutting the valid
    // text in half gives a record that starts correctly and breaks off.
    for (const Case& c :
         {Case{"foreign",
               [&] {
                   ForeignRecord other;
                   KTN::PlayerData::SaveObject(key, other);
               }},
          Case{"damaged", [&] { KTN::PlayerData::SaveString(key, "not a stored record"); }},
          Case{"truncated", [&] { KTN::PlayerData::SaveString(key, valid.substr(0, valid.size() / 2)); }}}) {
        SCOPED_TRACE(c.name);
        c.store();
        // Created after the bad record is stored, so the errors counted come from reading it.
        engine::LogCapture capture;
        EXPECT_FALSE(LevelScheduler::GetLevelData().isMouseCollected);
        EXPECT_FALSE(ScoreSystem::GetLevelResult(Level(0)).has_value());
        // The record is read twice above and may be reported each time, hence a lower bound.
        EXPECT_GE(capture.Count(engine::LogType::Error), 1);
    }
}

TEST_F(ShiftRoutine, UnlockLocationShowsTheNewLocationThenFadesIn) {
    // Needs no running shift, only a scheduler and a camera group whose mask can be faded.
    auto* scheduler = engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
    auto* camera = engine::SceneObject::Create("Camera")->AddComponent<CameraGroup>();
    camera->cameraMask = engine::SceneObject::Create("Mask")->AddComponent<engine::Image>();
    bool closed = false;
    // The callback belongs to closing the popup, not to the end of the fade; `closed` is checked
    // on both sides of Close() for that reason.
    scheduler->UnlockLocation(Lobby(), [&closed] { closed = true; });
    auto* popup = runtime->FindObjectOfType<NewLocationPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->locationName, "location_lobby");
    EXPECT_TRUE(camera->fading);
    // Four steps, 0.4 s, are enough for the fade to end.
    runtime->StepFrames(4, 0.1f);
    EXPECT_FALSE(camera->fading);
    EXPECT_FLOAT_EQ(camera->cameraMask->color.a, 0.0f) << "faded in from black";
    EXPECT_FALSE(closed);
    popup->Close();
    EXPECT_TRUE(closed);
}

#ifdef GAME_DEVELOPMENT
TEST_F(ShiftRoutine, FinishLevelCheatEndsAShiftStuckWaitingForCustomers) {
    RecordShift();
    const std::vector<CustomerParameters> customers = {Entry(0)};
    LevelScheduler* scheduler = StartShift(&customers);
    ASSERT_TRUE(StepUntil([this] { return WasRaised("endOfShift"); }));
    // The single customer never raises customerExit, so the shift hangs in the exit wait; ten more
    // frames confirm that it does not end by itself.
    runtime->StepFrames(10, 0.1f);
    ASSERT_FALSE(WasRaised("levelFinished")) << "the customer never left";

    LevelScheduler::FinishLevelWith3Stars();
    // The last threshold is 300, so 300 + 100 = 400 reaches all three and gives the three stars
    // checked below.
    EXPECT_EQ(ScoreSystem::Instance()->GetScore(), 400) << "the last threshold plus 100";
    // No frame is stepped after the cheat: the level is finished, once, inside the call, and the
    // popup is already there.
    EXPECT_EQ(Count("levelFinished"), 1);
    EXPECT_FALSE(scheduler->IsRunning());
    EXPECT_TRUE(scheduler->IsLevelEnd());
    auto* popup = dynamic_cast<TestEndOfShiftPopup*>(scheduler->GetResultPopup());
    ASSERT_NE(popup, nullptr) << "opened when the promotion answered";
    EXPECT_EQ(popup->initialized, 1);
    EXPECT_EQ(LevelScheduler::GetLevelData().stars, 3);
}

TEST_F(ShiftRoutine, DebugSwitchesFlipAndLabelTheirState) {
    // The label describes the current state, green for shown and red for skipped, and is built
    // anew on each call, so it has to change after a toggle.
    EXPECT_EQ(LevelScheduler::SkipIntroMenu(), "Toggle Intro <color=#00FF00FF>(Show)</color>");
    LevelScheduler::ToggleIntros();
    EXPECT_TRUE(LevelScheduler::LDSkipIntro());
    EXPECT_EQ(LevelScheduler::SkipIntroMenu(), "Toggle Intro <color=#FF0000FF>(Skip)</color>");
    LevelScheduler::ToggleShop();
    EXPECT_TRUE(LevelScheduler::LDSkipShop());
    EXPECT_EQ(LevelScheduler::SkipShopMenu(), "Toggle Shop <color=#FF0000FF>(Skip)</color>");
    auto* scheduler = engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
    // A scheduler without a level must give a label of its own and not read a name from a null
    // level.
    EXPECT_EQ(LevelScheduler::GetCurrentLevel(), "Restart <color=#FF0000FF>(no level)</color>");
    scheduler->CurrentLevel = Level(0);
    EXPECT_EQ(LevelScheduler::GetCurrentLevel(), "Restart (Lobby_1)");
}
#endif

TEST_F(ShiftRoutine, CinematicsHoldTheClockAndTheOutroEndsTheLevel) {
    RecordShift();
    LevelScheduler* scheduler = StartShift(nullptr);
    ASSERT_TRUE(StepUntil([this] { return WasRaised("startOfShift"); }));
    runtime->Step(0.1f);

    Events().introStarted.Invoke(true);  // inside the level scene: the clock runs on
    EXPECT_TRUE(scheduler->IsPlauingInGameCine());
    int start = LevelScheduler::levelTime();
    runtime->StepFrames(2, 0.1f);
    // Two steps of 100 ms make 200 ms, so this kind of intro does not hold the clock.
    EXPECT_EQ(LevelScheduler::levelTime() - start, 200);
    LevelBalancing* finishedFor = nullptr;
    // introFinished carries no level; the scheduler passes the news on with its current one, which
    // is what the listener stores.
    Events().introFinishedForBalancing.AddListener(
        KTN::Listener::Of([&finishedFor](LevelBalancing* const& level) { finishedFor = level; }), &log);
    Events().introFinished.Invoke();
    EXPECT_FALSE(scheduler->IsPlauingInGameCine());
    EXPECT_EQ(finishedFor, Level(0));

    Events().outroStarted.Invoke(false);  // outside the level scene: held from the end of this frame
    // The hold begins only at the end of a frame, so one step has to pass before the time is taken
    // that must then stand still.
    runtime->Step(0.1f);
    start = LevelScheduler::levelTime();
    runtime->StepFrames(2, 0.1f);
    EXPECT_TRUE(scheduler->IsPlayingCinematic());
    EXPECT_EQ(LevelScheduler::levelTime(), start);

    Events().outroFinishedForBalancing.AddListener(
        KTN::Listener::Of([&finishedFor](LevelBalancing* const& level) { finishedFor = level; }), &log);
    // Both listeners write to the same variable, so the intro's value must be cleared or the next
    // check could pass without the outro event.
    finishedFor = nullptr;
    Events().outroFinished.Invoke();
    EXPECT_EQ(finishedFor, Level(0));
    EXPECT_EQ(GameStart::Instance()->locationToStart.Get(), LevelsManifest::Instance()->locations[0])
        << "back to the world map";
    // Leaving the level takes effect by the next frame; only then is the scheduler's instance
    // gone.
    runtime->Step(0.1f);
    EXPECT_EQ(LevelScheduler::Instance(), nullptr) << "the scheduler's object is gone";
}

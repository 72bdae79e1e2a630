/*
 * Drives a lift station frame by frame and checks when it departs, how long it is away, who steps
 * out and what happens to bad trip data. Riders reserve the station and then arrive; the departure
 * happens in a later frame, when isBlocked turns true, and isBlocked falls again at the end of the
 * trip. Riders inside stand in liftQueue and those whose stay is over in outroQueue, and the tests
 * put riders into these queues or take them out by hand to reach a state directly. Event listeners
 * collect results in vectors. The last fixture loads a lift from a scene file instead of building
 * it in code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/data/GameParameters.h"
#include "app/effects/WorkClock_Gameplay.h"
#include "characters/AnchorPoint.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerParameters.h"
#include "characters/CustomersFixture.h"
#include "characters/ExitState.h"
#include "engine/Log.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/LevelScheduler.h"
#include "stations/LiftStation.h"
#include "stations/Service.h"
#include "stations/StationParameters.h"
#include "stations/hotel/Keypad.h"

namespace {

// A lift with a keypad, a work clock template and settings (no wait at the doors, a 1 s stay inside), a
// running level clock, and riders with 2 of 5 hearts whose only order is the ride.
class LiftStationTest : public CustomersTest {
protected:
    // At 0.025 s a frame, the fixture's default trip of 1 s takes about 40 frames.
    static constexpr float kFrame = 0.025f;

    void SetUp() override {
        CustomersTest::SetUp();
        // Captured from the start, so that error lines can be counted; tests call Clear before the
        // step whose lines they count.
        quiet = std::make_unique<engine::LogCapture>();
        runtime->GetResources().Add("Parameters/GameParameters", std::make_unique<GameParameters>());
        // The ride and the station kind come first because Rider builds its order from this very
        // pair.
        ride = Add<LiftTreatment>("Services/Ride");
        kind = Add<StationParameters>("Stations/Lift");
        kind->services = {ride};
        lift = engine::SceneObject::Create("Lift")->AddComponent<LiftStation>();
        lift->parameters = kind;
        lift->Settings = Add<LiftSettings>("Settings/Lift");
        // With equal bounds the stay has a single possible length, so the tests don't depend on a
        // random draw.
        lift->Settings->MinCustomerDelay = lift->Settings->MaxCustomerDelay = 1.0f;
        lift->keypad = engine::SceneObject::Create("Keypad")->AddComponent<Keypad>();
        auto* clock = engine::SceneObject::Create("ClockTemplate")->AddComponent<WorkClock_Gameplay>();
        // 1 << 30 ms is about 12 days, an end time that no test comes near.
        clock->EndTime = 1 << 30;
        lift->workClockTemplate = clock;
        lift->LiftFloorsDataValues = {{1.0f}};
        auto* scheduler = engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>();
        scheduler->gameStarted = true;
        // Listeners are registered under this fixture as their owner, which is what lets TearDown
        // remove them together.
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.liftTravelObjective.AddListener(
            KTN::Listener::Of([this](int riders) { objectives.push_back(riders); }));
        // Stores the level time of the payment rather than the customer, so that a test can check
        // the spacing between hearts.
        events.customerHeartCheckedout.AddListener(
            KTN::Listener::Of([this](Customer*) { hearts.push_back(LevelScheduler::levelTime()); }));
        events.customerFinishedWork.AddListener(KTN::Listener::Of(
            [this](Customer* customer) { out.push_back(customer->GetSceneObject()->GetName()); }));
    }
    void TearDown() override {
        // The listeners capture this and write to its vectors, so they must be gone before the
        // fixture is destroyed.
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        quiet.reset();
        CustomersTest::TearDown();
    }
    // Creates a T and hands it to the runtime's resources under the given path. The returned
    // pointer is borrowed; the caller must not delete it.
    template <class T>
    T* Add(const std::string& path) {
        return static_cast<T*>(runtime->GetResources().Add(path, std::make_unique<T>()));
    }
    // Makes a customer that is ready to ride but has not reserved the lift yet.
    Customer* Rider(const std::string& name) {
        Customer* customer = MakeCustomer(name);
        auto* mood = customer->GetSceneObject()->AddComponent<CustomerMood>();
        customer->mood = mood;
        mood->InitWithHeartsAndCustomer(2, 5, customer);
        auto record = std::make_unique<CustomerParameters>();
        record->orderList = {CustomerParameters::Order(kind, ride)};
        // The customer gets a plain pointer, taken before the record is moved into records. The
        // record itself stays at its heap address when the vector grows, so earlier riders'
        // pointers remain valid.
        customer->parameters = record.get();
        records.push_back(std::move(record));
        return customer;
    }
    // Reserves before arriving, the order in which the lift counts a rider as on the way and then
    // as inside. The trip has not begun on return; a frame must be stepped for that.
    Customer* Boarded(const std::string& name) {
        Customer* customer = Rider(name);
        lift->ReserveStation(customer);
        lift->CustomerHasArrived(customer);
        return customer;
    }
    // Frames of game time until the lift is no longer travelling.
    int FramesUntilBack() {
        // The limit of 1000 frames, 25 s of game time, makes a lift that stays away fail the test
        // instead of hanging it. The result is 0 when the lift is not travelling at the call.
        int frames = 0;
        while (lift->isBlocked && frames < 1000) {
            runtime->StepFrames(1, kFrame);
            ++frames;
        }
        return frames;
    }

    std::unique_ptr<engine::LogCapture> quiet;
    LiftTreatment* ride = nullptr;
    StationParameters* kind = nullptr;
    LiftStation* lift = nullptr;
    // Owns the records that the riders point to.
    std::vector<std::unique_ptr<CustomerParameters>> records;
    std::vector<int> objectives;
    std::vector<int> hearts;
    std::vector<std::string> out;
};

// The work clock shows whole seconds of the trip, while the lift is back after the exact trip time of game
// time; the upgrade bonus takes its fraction off first. A floor outside the trip data uses entry 0.
TEST_F(LiftStationTest, TheTripRunsItsGameTimeWhileTheClockShowsWholeSeconds) {
    // The expected clockMs is the span shown by the work clock, seconds is the real absence, and
    // errors counts the lines about a floor outside the trip data.
    struct Case {
        float travelDelay;
        float modifier;
        int selectedFloor;
        int clockMs;
        float seconds;
        int errors;
    };
    // 2.7 s shows as 2000 ms but lasts 2.7 s. A bonus of 0.25 turns 4 s into 4 * (1 - 0.25) = 3 s.
    // Floor 7 does not exist in a list of two entries, so that case expects one error line and the
    // same 3 s.
    const Case cases[] = {
        {2.7f, 0.0f, 0, 2000, 2.7f, 0}, {4.0f, 0.25f, 1, 3000, 3.0f, 0}, {4.0f, 0.25f, 7, 3000, 3.0f, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.travelDelay);
        quiet->Clear();
        LiftStation::TravelDelayModifier() = c.modifier;
        // Both entries hold the same delay, so the duration does not depend on which one is read;
        // the error count is what tells a valid floor from an invalid one.
        lift->LiftFloorsDataValues = {{c.travelDelay}, {c.travelDelay}};
        lift->keypad->SelectedFloor = c.selectedFloor;
        Boarded("Rider");
        // Arriving does not start the trip by itself; the departure is made in the next frame.
        EXPECT_FALSE(lift->isBlocked);
        runtime->StepFrames(1, kFrame);
        ASSERT_TRUE(lift->isBlocked);
        // Earlier cases may have left clocks behind, so the last one found is taken as this trip's
        // clock.
        const WorkClock_Gameplay* clock = runtime->FindObjectsOfType<WorkClock_Gameplay>().back();
        EXPECT_EQ(clock->EndTime - clock->StartTime, c.clockMs);
        const float travelled = static_cast<float>(FramesUntilBack()) * kFrame;
        // The tolerance of one and a half frames, 0.0375 s, covers the departure frame, which is
        // stepped before the counting starts, and the rounding up to a full frame.
        EXPECT_NEAR(travelled, c.seconds, kFrame * 1.5f);
        EXPECT_EQ(quiet->Count(engine::LogType::Error, "is outside LiftFloorsDataValues; entry 0 is used"),
                  c.errors);
    }
    // The modifier is static and outlives this lift, so it is put back for the tests that follow.
    LiftStation::TravelDelayModifier() = 0.0f;
}

// The lift leaves only once nobody is on the way; more than one rider on board raises the travel objective.
TEST_F(LiftStationTest, TheLiftWaitsForEveryoneOnTheWayAndCountsSharedTrips) {
    Customer* first = Rider("First");
    Customer* second = Rider("Second");
    // Both reserve before either arrives, so the first rider's arrival still leaves one person on
    // the way.
    lift->ReserveStation(first);
    lift->ReserveStation(second);
    lift->CustomerHasArrived(first);
    runtime->StepFrames(10, kFrame);
    EXPECT_FALSE(lift->isBlocked) << "the second rider is still on the way";
    lift->CustomerHasArrived(second);
    runtime->StepFrames(1, kFrame);
    EXPECT_TRUE(lift->isBlocked);
    // One event for the trip, carrying the number of riders.
    EXPECT_EQ(objectives, (std::vector<int>{2}));
    FramesUntilBack();

    // Riders still inside would be counted on the next trip and make it a shared one.
    lift->liftQueue.clear();
    Boarded("Alone");
    runtime->StepFrames(1, kFrame);
    EXPECT_TRUE(lift->isBlocked);
    EXPECT_EQ(objectives, (std::vector<int>{2})) << "a rider alone is no shared trip";
}

// A rider whose stay is not over at the arrival rides again and steps out at the end of a later trip.
TEST_F(LiftStationTest, ALongStayStepsOutAfterALaterTrip) {
    Customer* rider = Boarded("Rider");
    runtime->StepFrames(1, kFrame);
    FramesUntilBack();
    // The default stay of 1 s is as long as the trip and is not over in time, so the first arrival
    // lets nobody out.
    EXPECT_TRUE(out.empty());
    lift->outroQueue.emplace_back(rider);  // its stay ends while the lift is idle

    Boarded("Next");
    runtime->StepFrames(1, kFrame);
    EXPECT_TRUE(out.empty()) << "nobody leaves while travelling";
    FramesUntilBack();
    EXPECT_EQ(out, (std::vector<std::string>{"Rider"}));
    // The rider was only added to outroQueue by hand, yet after stepping out it is gone from
    // liftQueue as well.
    EXPECT_EQ(lift->liftQueue.size(), 1u);
    EXPECT_EQ(lift->liftQueue[0]->GetSceneObject()->GetName(), "Next");
}

// At the end of the shift every rider inside pays its hearts one a oneHeartCheckoutDuration and leaves.
TEST_F(LiftStationTest, AtTheEndOfTheShiftRidersPayTheirHeartsAndLeave) {
    // A trip of 10 s keeps the lift travelling when the shift ends, so the riders must be let out
    // in the middle of it.
    lift->LiftFloorsDataValues = {{10.0f}};
    Customer* inside = Boarded("Inside");
    Customer* done = Boarded("Done");
    runtime->StepFrames(1, kFrame);
    lift->outroQueue.emplace_back(done);
    // Moves this rider from one queue to the other, so that the end of the shift has someone to
    // serve in both.
    std::erase_if(lift->liftQueue, [done](const engine::Ref<Customer>& c) { return c.Get() == done; });
    const int start = LevelScheduler::levelTime();
    KTN::GameEventSystem::Events().endOfShift.Invoke();
    // Both queues are empty as soon as the event returns, before another frame runs; the payments
    // then go on without them.
    EXPECT_TRUE(lift->liftQueue.empty());
    EXPECT_TRUE(lift->outroQueue.empty());
    const int duration = GameParameters::Instance()->oneHeartCheckoutDuration;
    // With 2 hearts per rider, both pay at start and again one duration later, so two durations
    // and a margin of 100 ms cover the 4 payments.
    const int end = start + 2 * duration + 100;
    while (LevelScheduler::levelTime() < end) runtime->StepFrames(1, kFrame);
    const int total = inside->mood->GetTotalHearts() + done->mood->GetTotalHearts();
    // More than 2 hearts between two riders means that at least one pays twice; without that the
    // spacing check below would have nothing to measure.
    ASSERT_GT(total, 2);
    ASSERT_EQ(hearts.size(), static_cast<size_t>(total));
    EXPECT_EQ(hearts[0], start);
    EXPECT_GE(hearts.back() - hearts[0], duration) << "one heart a duration";
    EXPECT_EQ(inside->GetCurrentStateType(), typeid(ExitState));
    EXPECT_EQ(done->GetCurrentStateType(), typeid(ExitState));
}

// Standing points go to riders in order until the next departure frees them; a rider beyond the last point
// shares it, with an error line; a lift without points throws.
TEST_F(LiftStationTest, RidersTakeTheStandingPointsInOrderUntilTheDeparture) {
    // The inner catch checks the text and rethrows, because EXPECT_THROW has to see the exception
    // to check its type.
    EXPECT_THROW(
        {
            try {
                lift->GetNearestCharacterPoint(Rider("Early"));
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "No customerPoints defined at Station 'Lift'");
                throw;
            }
        },
        std::runtime_error);
    EXPECT_THROW(
        {
            try {
                // A hero is looked up in a separate list of points, hence the other message.
                lift->GetNearestCharacterPoint(engine::SceneObject::Create("Hero")->AddComponent<Hero>());
            } catch (const std::runtime_error& error) {
                EXPECT_STREQ(error.what(), "No heroPoints defined at Station 'Lift'");
                throw;
            }
        },
        std::runtime_error);

    lift->customerPoints.Add(lift, AnchorPoint(), "customerPoints");
    lift->customerPoints.Add(lift, AnchorPoint(), "customerPoints");
    // Called once both points are in the list, since the occupancy checked below is kept in
    // liftCustomerPoints.
    lift->BuildCustomerPoints();
    Customer* a = Rider("A");
    Customer* b = Rider("B");
    Customer* c = Rider("C");
    EXPECT_EQ(lift->GetNearestCharacterPoint(a), lift->customerPoints.Item(0));
    EXPECT_EQ(lift->GetNearestCharacterPoint(b), lift->customerPoints.Item(1));
    quiet->Clear();
    EXPECT_EQ(lift->GetNearestCharacterPoint(c), lift->customerPoints.Item(1));
    EXPECT_EQ(quiet->Count(engine::LogType::Error, "LiftStation 'Lift' has no free customer point left"), 1);
    EXPECT_EQ(lift->liftCustomerPoints[0].CustomerOnPoint.Get(), a);

    // The three riders asked for points without reserving, so nobody counts as on the way and a
    // single arrival is enough for the departure.
    lift->CustomerHasArrived(a);
    runtime->StepFrames(1, kFrame);
    ASSERT_TRUE(lift->isBlocked);
    EXPECT_TRUE(lift->liftCustomerPoints[0].IsFree);
    EXPECT_EQ(lift->liftCustomerPoints[0].CustomerOnPoint.Get(), nullptr);
}

}  // namespace

namespace {

// The lift scene that seeds the scene fuzzer: no trip data, no settings, no standing points, a keypad
// selecting a floor outside its short floors list.
class LiftSceneDataTest : public GameTestFixture {
protected:
    // The constructor runs before SetUp, so the scene file is written before the test loads it.
    LiftSceneDataTest() { WriteSeedScene("Lift.scene.json"); }
};

TEST_F(LiftSceneDataTest, BadLiftDataIsReportedAndTravelsWithoutHarm) {
    engine::LogCapture log;
    runtime->Scenes().LoadScene("Scenes/Lift");
    runtime->StepFrames(2, 0.05f);
    LiftStation* lift = LiftStation::Instance();
    ASSERT_NE(lift, nullptr);
    // The lack of points is reported by an exception even when the character is null.
    EXPECT_THROW(lift->GetNearestCharacterPoint(nullptr), std::runtime_error);

    engine::SceneObject* object = engine::SceneObject::Create("Rider");
    object->AddComponent<Character>();
    Customer* rider = object->AddComponent<Customer>();
    // The rider keeps the address of this local record, so it must live as long as the rider is
    // used.
    CustomerParameters record;
    record.FloorRequest = 4;
    rider->parameters = &record;
    lift->LiftWaitingStation->occupant = rider;
    // The rider in the waiting station requests the same floor 4 that is tapped, so the error
    // comes from the short floors list and not from a wrong choice.
    lift->keypad->OnFloorClick(4);
    EXPECT_EQ(
        log.Count(engine::LogType::Error, "Keypad 'Keypad': value 4 is outside floors; trip data 0 is used"),
        1);
    EXPECT_EQ(lift->keypad->SelectedFloor, 0);

    lift->ReserveStation(rider);
    lift->CustomerHasArrived(rider);
    runtime->StepFrames(2, 0.05f);
    EXPECT_EQ(log.Count(engine::LogType::Error, "LiftStation 'Lift' has no LiftFloorsDataValues"), 1);
    runtime->StepFrames(2, 0.05f);
    EXPECT_FALSE(lift->isBlocked) << "a trip of no time is over at once";
    // The occupant was set by hand and is cleared by hand, so that the station does not keep a
    // rider whose record ends with this test.
    lift->LiftWaitingStation->occupant.Reset();
}

}  // namespace

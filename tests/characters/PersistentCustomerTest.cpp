/*
 * Checks customers who keep their seat at a persistent station from one visit to the next: how
 * they are seated, refused a visit, paid off, and freed when their mood runs out. The fixture
 * listens to four visit events and appends a text with the event's name and level time to one
 * vector, so a single comparison proves which events came, in what order and when. Seat raises the
 * level-loaded event instead of calling the station, which puts the event wiring under test as
 * well. Tests that need an occupant must call it before they bind a visit or change a state.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CustomersFixture.h"
#include "characters/AnchorPoint.h"
#include "characters/CustomerData.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerParameters.h"
#include "characters/CustomerSpawner.h"
#include "characters/PersistentCustomer.h"
#include "characters/PersistentCustomerManager.h"
#include "characters/PersistentCustomerSpawnStation.h"
#include "characters/PersistentCustomerStates.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/LevelScheduler.h"
#include "stations/StationParameters.h"

namespace {

// A lounge (a persistent station kind) with its spawn station and seat, the manager, and a spawner with one
// kind of customer (a character with a mood). The visits' ends are recorded as they are raised.
class PersistentTest : public CustomersTest {
protected:
    // The checkout times expected below, 500, 850, 1200 and 1550 ms after the start, are all
    // multiples of 25, so each falls exactly on a frame. A step that does not divide them would
    // make the events show up late, at the next frame.
    static constexpr float kFrame = 0.025f;  // 25 level milliseconds a frame while the clock runs

    void SetUp() override {
        CustomersTest::SetUp();
        lounge = Load<StationParameters>("Stations/Lounge");
        manager = engine::SceneObject::Create("Persistent")->AddComponent<PersistentCustomerManager>();
        spawner = engine::SceneObject::Create("Spawner")->AddComponent<CustomerSpawner>();
        engine::SceneObject* kind = engine::SceneObject::Create("Kind");
        kind->AddComponent<Character>();
        kind->AddComponent<CustomerMood>();
        CustomerData data;
        data.customerTemplate = kind;
        spawner->customers.push_back(data);
        // Must come after the lounge is loaded, because MakeStation hands that pointer to the
        // station.
        station = MakeStation("Sofa");

        auto context = KTN::GameEventSystem::Context(this);
        // This local name hides the member vector of the same name until SetUp returns. The
        // listeners still write to the vector, because they go through Record, which is a member
        // function.
        KTN::EventHolder& events = context;
        events.customerExit.AddListener(KTN::Listener::Of([this](Customer* c) { Record("exit", c); }));
        events.customerCheckout.AddListener(
            KTN::Listener::Of([this](Customer* c) { Record("checkout", c); }));
        events.customerHeartCheckedout.AddListener(
            KTN::Listener::Of([this](Customer* c) { Record("heart", c); }));
        events.OnCustomerRageQuit.AddListener(KTN::Listener::Of([this](Customer* c) { Record("rage", c); }));
    }
    // The listeners capture this fixture, so they are removed before the base class takes the
    // scene down. The key is the same pointer that SetUp passed to Context.
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        CustomersTest::TearDown();
    }
    // Builds a station with the shared lounge parameters. The world position given to its first
    // point is where the seated customer is later expected to be.
    PersistentCustomerSpawnStation* MakeStation(const std::string& name) {
        auto* made = engine::SceneObject::Create(name)->AddComponent<PersistentCustomerSpawnStation>();
        made->parameters = lounge;
        made->customerWaitingAnimation = "seated";
        made->customerPoints.Add(made, AnchorPoint(), "customerPoints");
        made->customerPoints.First()->WorldPosition({4.0f, 0.0f, 2.0f});
        return made;
    }
    // Level loaded: the station seats its customer.
    PersistentCustomer* Seat() {
        KTN::GameEventSystem::Events().levelLoaded.Invoke(nullptr);
        // The cast gives null both for an empty seat and for an occupant of another class, so
        // callers assert on the result before using it.
        return dynamic_cast<PersistentCustomer*>(station->occupant.Get());
    }
    // Makes a visit with a single order, for the lounge, and mood starting at its maximum:
    // Visit(3) gives a customer with three hearts. The returned pointer stays owned by the fixture
    // and remains valid when later visits make the vector grow, since only the unique_ptr moves,
    // not the record.
    CustomerParameters* Visit(int hearts) {
        auto record = std::make_unique<CustomerParameters>();
        record->orderList = {CustomerParameters::Order(lounge, nullptr)};
        record->initialMood = hearts;
        record->maxMood = hearts;
        records.push_back(std::move(record));
        return records.back().get();
    }
    // Writes entries such as "exit@0", or "exit (none)@0" when the event carried a null customer,
    // so a visit that never got a customer can be told from one that did.
    void Record(const std::string& what, Customer* customer) {
        events.push_back(what + (customer ? "" : " (none)") + "@" +
                         std::to_string(LevelScheduler::levelTime()));
    }

    StationParameters* lounge = nullptr;
    PersistentCustomerManager* manager = nullptr;
    CustomerSpawner* spawner = nullptr;
    PersistentCustomerSpawnStation* station = nullptr;
    // Owns the visits, which are passed on as raw pointers, until the fixture itself is destroyed
    // after TearDown.
    std::vector<std::unique_ptr<CustomerParameters>> records;
    std::vector<std::string> events;
};

}  // namespace

TEST_F(PersistentTest, LevelLoadSeatsOneAvailableCustomerPerStation) {
    // The capture has to start before Seat, because the registration message counted below is
    // logged while the customer is being seated.
    engine::LogCapture capture;
    PersistentCustomer* customer = Seat();
    ASSERT_NE(customer, nullptr);
    EXPECT_TRUE(customer->IsAvailable());
    EXPECT_EQ(customer->SpawnStation.Get(), station);
    EXPECT_EQ(customer->currentStation(), station);
    EXPECT_EQ(customer->GetTransform()->GetPosition(), glm::vec3(4.0f, 0.0f, 2.0f));
    EXPECT_EQ(capture.Count(engine::LogType::Log, "Register PersistentCustomer"), 1);
    ASSERT_EQ(manager->customers.size(), 1u);
    EXPECT_EQ(manager->customers[0].customer.Get(), customer);

    // A second load finds the seat taken: logged, nothing spawned.
    KTN::GameEventSystem::Events().levelLoaded.Invoke(nullptr);
    EXPECT_EQ(capture.Count(engine::LogType::Log, "Persistant station already has a customer"), 1);
    EXPECT_EQ(manager->customers.size(), 1u);
    EXPECT_EQ(station->occupant.Get(), customer);
}

TEST_F(PersistentTest, VisitWithoutAnAvailableCustomerIsDroppedAtOnce) {
    engine::LogCapture capture;
    PersistentCustomer* customer = Seat();
    ASSERT_NE(customer, nullptr);
    // Paying for an earlier visit: busy.
    customer->ChangeState(std::make_shared<PersistentCustomerCheckoutParam>());
    KTN::GameEventSystem::Events().findPersistentCustomer.Invoke(Visit(2));
    // The dropped visit still raises an exit, so whoever waits for its end is told. The customer
    // is null because none was bound to it, and the time is 0 because no frame has run.
    EXPECT_EQ(events, (std::vector<std::string>{"exit (none)@0"}));
    EXPECT_EQ(capture.Count(engine::LogType::Log, "No eligible customers"), 1);

    // Available again, but the level has finished: the manager knows no customer any more.
    customer->MakeAvailable();
    KTN::GameEventSystem::Events().levelFinished.Invoke();
    KTN::GameEventSystem::Events().findPersistentCustomer.Invoke(Visit(2));
    // One exit for each of the two requests. The counts below cover the whole capture, so they
    // show that both requests arrived and neither found a candidate.
    EXPECT_EQ(events.size(), 2u);
    EXPECT_EQ(capture.Count(engine::LogType::Log, "OnPersistentCustomerRequest"), 2);
    EXPECT_EQ(capture.Count(engine::LogType::Log, "Eligible customers :"), 0);
}

TEST_F(PersistentTest, CheckoutPaysEachHeartThenEndsTheVisitAndIsAvailable) {
    engine::LogCapture quiet;  // characters without an animator say so every frame
    PersistentCustomer* customer = Seat();
    ASSERT_NE(customer, nullptr);
    auto* scheduler = engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>();
    scheduler->gameStarted = true;
    customer->SetParameters(Visit(3));
    ASSERT_EQ(customer->mood->GetTotalHearts(), 3);
    // Some frames pass before the checkout begins, so the expected times are taken relative to
    // start and not from zero.
    runtime->StepFrames(4, kFrame);
    const int start = LevelScheduler::levelTime();
    customer->ChangeState(std::make_shared<PersistentCustomerCheckoutParam>());
    // Paying makes the customer busy without making them leave the seat.
    EXPECT_FALSE(customer->IsAvailable());
    EXPECT_TRUE(customer->IsOnStation());
    // 100 frames of 25 ms cover 2500 ms, well past the last event at 1550, so an extra heart or a
    // second exit would be recorded and fail the comparison.
    runtime->StepFrames(100, kFrame);
    auto at = [start](const std::string& what, int ms) { return what + "@" + std::to_string(start + ms); };
    // The first heart is paid after 500 ms and the others 350 ms apart: 500, 850, 1200. The visit
    // ends another 350 ms later, at 1550, with the exit raised before the checkout in the same
    // frame.
    EXPECT_EQ(events, (std::vector<std::string>{at("heart", 500), at("heart", 850), at("heart", 1200),
                                                at("exit", 1550), at("checkout", 1550)}));
    EXPECT_TRUE(customer->IsAvailable());
    EXPECT_EQ(customer->currentOrderIndex, 0);
}

TEST_F(PersistentTest, MoodDeathWhileAskingEndsTheVisitInPlaceWithoutRageQuit) {
    PersistentCustomer* customer = Seat();
    ASSERT_NE(customer, nullptr);
    customer->SetParameters(Visit(2));
    // A value other than 0, so that finding 0 at the end proves a reset. The checkout state on the
    // next line likewise makes the customer busy first, so that being available afterwards is a
    // real change.
    customer->currentOrderIndex = 1;
    customer->ChangeState(std::make_shared<PersistentCustomerCheckoutParam>());
    customer->OnMoodDeadWhileAsking(false, false);
    // The exact list also rules out a rage quit, a paid heart and a checkout.
    EXPECT_EQ(events, (std::vector<std::string>{"exit@0"}));
    EXPECT_TRUE(customer->IsAvailable());
    EXPECT_EQ(customer->currentOrderIndex, 0);
    EXPECT_EQ(station->occupant.Get(), customer);
    EXPECT_TRUE(customer->GetSceneObject()->ActiveInHierarchy());
}

TEST_F(PersistentTest, InTheOfficeSeatedCustomersTakeKindsAtRandomWithoutAnError) {
    // With no record there is no office model: the kinds are drawn as elsewhere, without repeat.
    engine::SceneObject* other = engine::SceneObject::Create("OtherKind");
    other->AddComponent<Character>();
    other->AddComponent<CustomerMood>();
    CustomerData data;
    data.customerTemplate = other;
    // With two kinds for two seats and no repeat, the kinds must differ whichever is drawn first,
    // so the test does not depend on the random result.
    spawner->customers.push_back(data);
    engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>()->IsOffice = true;
    PersistentCustomerSpawnStation* second = MakeStation("Armchair");
    // Starts after the scene is built, so only errors logged during seating are counted.
    engine::LogCapture capture;
    std::vector<const CustomerData*> kinds;
    for (PersistentCustomerSpawnStation* seat : {station, second}) {
        // The stations are called one by one, not through the event, because the spawner remembers
        // just its last kind, which has to be read after each seating.
        seat->OnLevelLoaded(nullptr);
        ASSERT_NE(seat->occupant.Get(), nullptr);
        kinds.push_back(spawner->lastSpawnedCustomer);
    }
    EXPECT_NE(kinds[0], kinds[1]);
    EXPECT_EQ(capture.Count(engine::LogType::Error), 0);
}

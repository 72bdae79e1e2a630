/*
 * Follows a customer's visit from its arrival at the init point to a desk, a wait behind the scene
 * or its departure. Arrive ends the walk at once, a runtime step then brings the placement at the
 * end of the frame, and a customer tick lets the current state act, so the order of step and tick
 * decides what each test sees. The fixture collects departures through the customerExit event,
 * while the tests raise the events for a freed seat and the end of the shift themselves.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "WalkingFixture.h"
#include "characters/Anchor.h"
#include "characters/Customer.h"
#include "characters/CustomerInitPoint.h"
#include "characters/CustomerParameters.h"
#include "characters/ExitState.h"
#include "characters/MoveToParam.h"
#include "characters/WaitingRoom.h"
#include "characters/WaitingStation.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/Listener.h"
#include "level/LevelScheduler.h"
#include "stations/QueueStation.h"
#include "stations/StationParameters.h"

namespace {

// A lobby floor with an init point and one desk, both with a customer point; customers ordering the
// desk. The frames are stepped by the runtime; the customers' ticks by the test.
class VisitTest : public WalkingTest {
protected:
    void SetUp() override {
        WalkingTest::SetUp();
        BuildFloor();
        LevelScheduler::floatLevelDeltaTime(0.05f);
        kind = static_cast<StationParameters*>(
            runtime->GetResources().Add("Stations/Desk", std::make_unique<StationParameters>()));
        init = WithPoint(engine::SceneObject::Create("Init")->AddComponent<CustomerInitPoint>(), {2, 1});
        desk = WithPoint(engine::SceneObject::Create("Desk")->AddComponent<Station>(), {8, 1});
        desk->parameters = kind;
        // The fixture itself is the key under which the listener is registered, and TearDown
        // passes the same key to remove it. The lambda holds this pointer, so it must not outlive
        // the fixture.
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.customerExit.AddListener(KTN::Listener::Of([this](Customer* c) { exits.push_back(c); }));
    }
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        WalkingTest::TearDown();
    }
    template <class S>
    S* WithPoint(S* station, glm::vec2 screen) {
        // The point has to be added first, because the two lines below write to points[0]. Both
        // positions come from the same screen point and so name the same place.
        station->customerPoints.Add(station, AnchorPoint(), "customerPoints");
        station->customerPoints.anchor->points[0].NavMeshPosition(Nav(screen.x, screen.y));
        station->customerPoints.anchor->points[0].WorldPosition(World(Nav(screen.x, screen.y)));
        return station;
    }
    // All guests share the fixture's record, so a changed order list also reaches customers made
    // earlier. Without an order the list is left as it is and not emptied.
    Customer* Guest(bool withOrder = true) {
        Customer* customer = MakeCharacter<Customer>("Guest", {2, 1});
        if (withOrder) record.orderList = {CustomerParameters::Order(kind, nullptr)};
        customer->parameters = &record;
        return customer;
    }
    // The customer ends its walk at the init point where it stands.
    void Arrive(Customer* customer) { customer->MoveTo(std::make_shared<MoveToParam>(init)); }
    static std::type_index StateOf(Customer* customer) { return customer->GetCurrentStateType(); }

    StationParameters* kind = nullptr;
    CustomerInitPoint* init = nullptr;
    Station* desk = nullptr;
    CustomerParameters record;
    std::vector<Customer*> exits;
};

}  // namespace

TEST_F(VisitTest, ArrivalAtTheInitPointIsPlacedBeforeTheExitStateActs) {
    Customer* customer = Guest();
    Arrive(customer);
    EXPECT_EQ(StateOf(customer), typeid(ExitState));  // the queue ran out at the init point
    // Without this step the tick below would run the exit state before any placement, and the
    // customer would leave.
    runtime->Step(0.02f);                             // placement at the end of the frame
    customer->Tick();
    EXPECT_TRUE(exits.empty());
    EXPECT_EQ(StateOf(customer), typeid(MoveToState));
    // The desk already counts as occupied while the customer is still on its way there.
    EXPECT_EQ(desk->GetOccupant(), customer);
    EXPECT_EQ(customer->currentStation(), desk);
}

TEST_F(VisitTest, AfterTheShiftArrivalLeavesAtTheNextTick) {
    Customer* customer = Guest();
    // A checked reference is needed here, since a raw pointer could not tell that the customer has
    // been destroyed.
    engine::Ref<Customer> alive = customer;
    customer->endOfService = true;
    Arrive(customer);
    EXPECT_EQ(StateOf(customer), typeid(ExitState));
    EXPECT_EQ(customer->StateQueueCount(), 0);
    // With the service over, the end of the frame places the customer nowhere, and its departure
    // is reported only by the tick that follows.
    runtime->Step(0.02f);
    EXPECT_TRUE(exits.empty());
    customer->Tick();
    EXPECT_EQ(exits, (std::vector<Customer*>{customer}));
    runtime->Step(0.02f);
    EXPECT_FALSE(alive);
}

TEST_F(VisitTest, WithTheStationBusyAndNoSeatItWaitsBehindTheSceneUntilASeatFrees) {
    // The occupant is set directly so that the only desk is taken, and the scene has no waiting
    // station to offer instead.
    desk->occupant = MakeCharacter<Customer>("Busy", {8, 1});
    Customer* customer = Guest();
    Arrive(customer);
    runtime->Step(0.02f);
    EXPECT_TRUE(customer->InWaitingBehindSceneState);
    // The desk is emptied before the event announces it. The waiting flag falls during the event
    // itself, while the new occupant is checked after the next frame step.
    desk->occupant = nullptr;
    KTN::GameEventSystem::Events().CustomerLeaveWaitingStaion.Invoke(desk);
    EXPECT_FALSE(customer->InWaitingBehindSceneState);
    runtime->Step(0.02f);
    EXPECT_EQ(desk->GetOccupant(), customer);
    // Only the first freed seat counts.
    KTN::GameEventSystem::Events().CustomerLeaveWaitingStaion.Invoke(desk);
    EXPECT_EQ(desk->GetOccupant(), customer);
}

TEST_F(VisitTest, BehindTheSceneAtTheEndOfTheShiftItLeaves) {
    desk->occupant = MakeCharacter<Customer>("Busy", {8, 1});
    Customer* customer = Guest();
    Arrive(customer);
    runtime->Step(0.02f);
    ASSERT_TRUE(customer->InWaitingBehindSceneState);
    // The state and the flag change inside the event, without a frame step. The departure is then
    // reported by the next tick.
    KTN::GameEventSystem::Events().endOfShift.Invoke();
    EXPECT_EQ(StateOf(customer), typeid(ExitState));
    EXPECT_TRUE(customer->endOfService);
    customer->Tick();
    EXPECT_EQ(exits, (std::vector<Customer*>{customer}));
}

TEST_F(VisitTest, WithoutAnOrderOrAStationOfItsKindItLeavesWithAnError) {
    StationParameters* nowhere = static_cast<StationParameters*>(
        runtime->GetResources().Add("Stations/Nowhere", std::make_unique<StationParameters>()));
    struct Case {
        bool withOrder;
        const char* error;
    };
    // The expected texts carry a running number, so the order of the cases matters. The first
    // customer has no order, and the second orders a kind that the desk does not have.
    for (const Case& c : {Case{false, "Guest 1 has no order to place"},
                          Case{true, "Guest 2 has no station of kind Nowhere"}}) {
        // Both lists live in the fixture and would otherwise carry entries over from the round
        // before.
        exits.clear();
        record.orderList.clear();
        Customer* customer = Guest(false);
        if (c.withOrder) record.orderList = {CustomerParameters::Order(nowhere, nullptr)};
        // The capture starts before the arrival so that it covers the whole placement.
        engine::LogCapture log;
        Arrive(customer);
        runtime->Step(0.02f);
        EXPECT_EQ(log.Count(engine::LogType::Error, c.error), 1) << c.error;
        customer->Tick();
        EXPECT_EQ(exits, (std::vector<Customer*>{customer}));
        runtime->Step(0.02f);
    }
}

TEST_F(VisitTest, EndOfServiceInABarOrOfficeDespawnsFromSeatsAndSpotsThatAskIt) {
    auto* scheduler = engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
    auto* spot = engine::SceneObject::Create("Spot")->AddComponent<QueueStation>();
    auto* seat = engine::SceneObject::Create("Seat")->AddComponent<WaitingStation>();
    struct Case {
        bool bar, office, deletes;
        bool seated;
        bool leaves;
    };
    // Leaving takes both a bar or office and a place that asks for deletion. The first two cases
    // meet both conditions, once on a spot and once on a seat. The third has neither bar nor
    // office, and the fourth lacks the deletion flag, so those customers stay.
    for (const Case& c : {Case{true, false, true, false, true}, Case{false, true, true, true, true},
                          Case{false, false, true, true, false}, Case{true, false, false, false, false}}) {
        scheduler->IsBar = c.bar;
        scheduler->IsOffice = c.office;
        spot->DeleteCharacterOnEndOfService = seat->DeleteCharacterOnEndOfService = c.deletes;
        Customer* customer = Guest();
        // The cast gives both branches the common type Station*, which the conditional needs
        // because the two station classes differ.
        customer->currentStation(c.seated ? static_cast<Station*>(seat) : spot);
        KTN::GameEventSystem::Events().endOfShift.Invoke();
        EXPECT_EQ(StateOf(customer) == typeid(ExitState), c.leaves)
            << c.bar << c.office << c.deletes << c.seated;
        // The customer is removed at once so that the next round's end of shift does not reach it
        // as well.
        engine::DestroyImmediate(customer->GetSceneObject());
    }
}

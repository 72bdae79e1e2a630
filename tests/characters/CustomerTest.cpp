/*
 * Drives a customer by hand through walks, mood changes, orders and constraints, and checks which
 * state it lands in. Guest builds each test's customer on the fixture's floor and wires a mood to
 * it, and WalkTo makes the targets it is sent to. The level clock is a static value set by the
 * tests, and the walks and the mood advance as the customer is ticked. The phone test steps the
 * runtime instead, because it checks a routine that reports after a delay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>

#include "WalkingFixture.h"
#include "app/data/LevelBalancing.h"
#include "characters/Anchor.h"
#include "characters/Customer.h"
#include "characters/CustomerConstraint.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerMoveToState.h"
#include "characters/CustomerOrderStates.h"
#include "characters/CustomerSpawner.h"
#include "characters/ExitState.h"
#include "characters/IdleState.h"
#include "characters/MoveToParam.h"
#include "characters/ParamForState.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "level/LevelScheduler.h"
#include "stations/Service.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"

namespace {

// Customers on the walking floor; the test ticks them itself with a fixed level frame time.
class CustomerWalk : public WalkingTest {
protected:
    // The level frame time is static, so it is set again before each test and does not depend on
    // what ran earlier.
    void SetUp() override {
        WalkingTest::SetUp();
        BuildFloor();
        LevelScheduler::floatLevelDeltaTime(0.05f);
    }
    // Links customer and mood both ways: the customer gets the mood in its field, and the mood
    // gets the customer through its init call. The fixture's own mood pointer follows the last
    // guest made, so a test that makes several sees only the newest one there.
    Customer* Guest(glm::vec2 screen) {
        Customer* customer = MakeCharacter<Customer>("Guest", screen);
        mood = customer->GetSceneObject()->AddComponent<CustomerMood>();
        customer->mood = mood;
        mood->InitWithHeartsAndCustomer(2, 3, customer);
        return customer;
    }
    // The screen position goes through Nav and World first, because the parameter is marked as
    // world space. The shared pointer lets a test keep the parameter and later compare it by
    // identity.
    std::shared_ptr<MoveToParam> WalkTo(glm::vec2 screen) {
        return std::make_shared<MoveToParam>(World(Nav(screen.x, screen.y)),
                                             NavmeshPoint::SpaceParam::WorldSpace);
    }

    CustomerMood* mood = nullptr;
};

}  // namespace

TEST_F(CustomerWalk, WalkToWhereItStandsBeginsTheNextQueuedStateInTheSameSwitch) {
    // The guest stands at {2, 2} and is sent to {2, 2}, which gives the walk of no length. The
    // onward walk has to be queued before MoveTo, since the queue is read while that call is still
    // running.
    Customer* customer = Guest({2, 2});
    auto onward = WalkTo({8, 2});
    customer->EnqueueStateParam(onward);
    customer->MoveTo(WalkTo({2, 2}));
    // The walk of no length ended in its begin; the queue's head (the walk onward) runs now.
    ASSERT_EQ(customer->GetCurrentStateType(), typeid(MoveToState));
    // The assertion above stops the test if another state is current, so the cast is reached only
    // with the walk state, which is a CustomerMoveToState registered under the MoveToState key.
    auto* walk = static_cast<CustomerMoveToState*>(customer->_machine->currentState());
    EXPECT_EQ(walk->myParam, onward);
    EXPECT_FALSE(walk->agentPathCorners.empty());
    // The walk comes up again at the head of the queue, runs from its destination and then the queue,
    // empty, leads to the exit state.
    EXPECT_EQ(customer->StateQueueCount(), 1);
    // More than one tick shows that the walk to {8, 2} was really travelled and did not end at its
    // start.
    EXPECT_GT(TickWhileWalking(customer), 1);
    EXPECT_EQ(customer->GetCurrentStateType(), typeid(ExitState));
}

TEST_F(CustomerWalk, DuringACinematicTheWalkGoesOnButArrivalAndMoodWait) {
    auto* scheduler = engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
    Customer* customer = Guest({2, 2});
    LevelScheduler::levelTime(1000);
    mood->SetStateToBeforeMoodDropping(0, 1000);
    // The cinematic is on before the walk starts, so it covers the whole way from {2, 2} to {3,
    // 2}.
    scheduler->_isPlayingCine = true;
    customer->MoveTo(WalkTo({3, 2}));
    const glm::vec3 start = customer->GetTransform()->GetPosition();
    // A hundred ticks are enough for this short walk to reach its end, which delayedArrived
    // confirms below. The clock goes from 1000 to 1990 in the last round, so the mood has time in
    // which it could have changed.
    for (int i = 0; i < 100; ++i) {
        LevelScheduler::levelTime(1000 + 10 * i);
        customer->Tick();
    }
    auto* walk = static_cast<CustomerMoveToState*>(customer->_machine->currentState());
    ASSERT_EQ(customer->GetCurrentStateType(), typeid(MoveToState));
    EXPECT_TRUE(walk->delayedArrived);
    EXPECT_NE(customer->GetTransform()->GetPosition(), start);
    EXPECT_EQ(mood->GetState(), CustomerMood::State::BeforeMoodDropping);  // the mood held

    scheduler->_isPlayingCine = false;
    // The clock still stands at 1990. One tick after the cinematic is enough for both the held
    // arrival and the held mood change to take effect.
    customer->Tick();
    EXPECT_NE(customer->GetCurrentStateType(), typeid(MoveToState));
    EXPECT_EQ(mood->GetState(), CustomerMood::State::MoodDropping);
}

TEST_F(CustomerWalk, InASimpleGameNeitherStateNorMoodMoves) {
    Customer* customer = Guest({2, 2});
    LevelScheduler::levelTime(1000);
    mood->SetStateToBeforeMoodDropping(0, 1000);
    customer->MoveTo(WalkTo({8, 2}));
    // Updates are switched off only after MoveTo, so a walk is already under way and the unchanged
    // position means that it was held.
    customer->SetUpdatable(false);
    const glm::vec3 start = customer->GetTransform()->GetPosition();
    LevelScheduler::levelTime(1500);
    for (int i = 0; i < 10; ++i) customer->Tick();
    EXPECT_EQ(customer->GetTransform()->GetPosition(), start);
    EXPECT_EQ(mood->GetState(), CustomerMood::State::BeforeMoodDropping);
    customer->SetUpdatable(true);
    // The clock has stood at 1500 since before the idle ticks, so this first live tick alone moves
    // the mood on to dropping. The heart is checked only after the clock has gone on to 1750 and
    // the customer has been ticked again.
    customer->Tick();
    EXPECT_EQ(mood->GetState(), CustomerMood::State::MoodDropping);
    LevelScheduler::levelTime(1750);
    customer->Tick();
    EXPECT_NE(customer->GetTransform()->GetPosition(), start);
    EXPECT_LT(mood->GetCurrentHeart(), 1.0f);
}

TEST_F(CustomerWalk, RageQuitWalksToTheFarthestAngryExitAndLeaves) {
    // From x = 2 the exits lie 1 and 7 away. The nearer one is listed first, so taking simply the
    // first exit would fail the position check below.
    MakeSpawnerWithAngryExits({{3, 1}, {9, 1}});
    Customer* customer = Guest({2, 1});
    auto* station = engine::SceneObject::Create("Desk")->AddComponent<Station>();
    // The reservation on the station and the customer's own station are set separately, because
    // the test checks that both sides are cleared.
    station->ReserveStation(customer);
    customer->currentStation(station);
    // The handler is called directly, without running the mood down. The station must be free as
    // soon as it returns, before any tick of the walk to the exit.
    customer->OnMoodDeadWhileAsking(false, false);
    EXPECT_EQ(station->GetCustomerReservation(), nullptr);
    EXPECT_EQ(customer->currentStation(), nullptr);
    EXPECT_GT(TickWhileWalking(customer), 1);
    EXPECT_NEAR(customer->GetTransform()->GetPosition().x, World(Nav(9, 1)).x, 0.05f);
    EXPECT_EQ(customer->GetCurrentStateType(), typeid(ExitState));
}

// The walk state is found under its base type MoveToState and not under CustomerMoveToState. This
// is why the other tests compare the current state type with typeid(MoveToState).
TEST_F(CustomerWalk, StatesStandUnderTheirKeys) {
    Customer* customer = Guest({2, 2});
    auto& machine = *customer->_machine;
    EXPECT_TRUE(machine.HasState<MoveToState>());
    EXPECT_FALSE(machine.HasState<CustomerMoveToState>());
    EXPECT_TRUE(machine.HasState<IdleState>());
    EXPECT_TRUE(machine.HasState<AskForStationState>());
    EXPECT_TRUE(machine.HasState<AskForServiceState>());
    EXPECT_TRUE(machine.HasState<AskForCheckoutState>());
    EXPECT_TRUE(machine.HasState<SelfTreatmentState>());
    EXPECT_TRUE(machine.HasState<LiftTreatmentState>());
    EXPECT_TRUE(machine.HasState<CustomerCheckoutState>());
    EXPECT_TRUE(machine.HasState<BarCustomCheckoutState>());
    EXPECT_TRUE(machine.HasState<ExitState>());
    EXPECT_TRUE(machine.HasState<AutomaticAssignStationState>());
    EXPECT_EQ(machine.currentState(), nullptr);  // no state before the first switch
    EXPECT_EQ(std::find(Customer::customers().begin(), Customer::customers().end(), customer) !=
                  Customer::customers().end(),
              true);
}

TEST_F(CustomerWalk, CurrentOrderParamFollowsTheServiceAtTheOrdersStationAndAsksElsewhere) {
    // Hands the asset over to the runtime's resources and returns the raw pointer, which the
    // callers cast back to the type they have just made.
    auto add = [this](std::unique_ptr<engine::Object> asset, const std::string& path) {
        return runtime->GetResources().Add(path, std::move(asset));
    };
    auto* desk = static_cast<StationParameters*>(add(std::make_unique<StationParameters>(), "Stations/Desk"));
    auto* bar = static_cast<StationParameters*>(add(std::make_unique<StationParameters>(), "Stations/Bar"));
    auto* automatic = static_cast<Service*>(add(std::make_unique<Treatment>(), "Services/Ring"));
    automatic->IsAutomatic = true;
    struct Case {
        Service* service;
        bool atOrderStation;
        std::type_index state;
    };
    // At the order's station the kind of service picks the state, and a plain Treatment falls to
    // AskForServiceState. Elsewhere the customer asks for a station, unless the service is
    // automatic. The entry at index 3 is used again after the loop, so its place in the list
    // matters.
    const Case cases[] = {
        {static_cast<Service*>(add(std::make_unique<SelfTreatment>(), "Services/Self")), true,
         typeid(SelfTreatmentState)},
        {static_cast<Service*>(add(std::make_unique<LiftTreatment>(), "Services/Lift")), true,
         typeid(LiftTreatmentState)},
        {static_cast<Service*>(add(std::make_unique<OfficeCheckoutTreatment>(), "Services/Office")), true,
         typeid(BarCustomCheckoutState)},
        {static_cast<Service*>(add(std::make_unique<Treatment>(), "Services/Key")), true,
         typeid(AskForServiceState)},
        {static_cast<Service*>(add(std::make_unique<Treatment>(), "Services/Key2")), false,
         typeid(AskForStationState)},
        {automatic, false, typeid(AutomaticAssignStationState)},
    };
    Customer* customer = Guest({2, 2});
    CustomerParameters record;
    // The customer points at this local record, so each new order list in the loop is seen without
    // setting the parameters again.
    customer->parameters = &record;
    // An empty order list yields no parameter at all.
    EXPECT_EQ(customer->GetCurrentOrderParam(), nullptr);
    auto* station = engine::SceneObject::Create("Station")->AddComponent<Station>();
    for (const Case& c : cases) {
        record.orderList = {CustomerParameters::Order(desk, c.service)};
        // The order names the desk kind, so a station with the bar's parameters counts as
        // elsewhere.
        station->parameters = c.atOrderStation ? desk : bar;
        customer->currentStation(station);
        auto param = customer->GetCurrentOrderParam();
        ASSERT_NE(param, nullptr);
        EXPECT_EQ(param->stateType, c.state) << c.service->GetName();
    }
    // Having no station counts as elsewhere too: the service of case 3, which led to
    // AskForServiceState at the desk, now leads to AskForStationState.
    customer->currentStation(nullptr);
    record.orderList = {CustomerParameters::Order(desk, cases[3].service)};
    EXPECT_EQ(customer->GetCurrentOrderParam()->stateType, typeid(AskForStationState));
}

namespace {
// A constraint that records the customers it was applied to.
class RecordingConstraint : public CustomerConstraint {
public:
    // Keeps one entry per call, so a constraint applied twice to the same customer would show up
    // as two entries.
    void FulFill(Customer* customer) override { applied.push_back(customer); }
    std::vector<Customer*> applied;
};
}  // namespace

TEST_F(CustomerWalk, OnlyTheConstraintsOfTheHighestPriorityApply) {
    auto* scheduler = engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
    auto* level = static_cast<LevelBalancing*>(
        runtime->GetResources().Add("Levels/One", std::make_unique<LevelBalancing>()));
    scheduler->CurrentLevel = level;
    RecordingConstraint* constraints[3];
    // The level supplies the first constraint and the two ordered services supply the others. With
    // priorities 3, 1 and 3 the highest is 3, so the two that share it both apply and the one with
    // 1 is dropped.
    const int priorities[] = {3, 1, 3};
    for (int i = 0; i < 3; ++i) {
        constraints[i] = static_cast<RecordingConstraint*>(runtime->GetResources().Add(
            "Constraints/" + std::to_string(i), std::make_unique<RecordingConstraint>()));
        constraints[i]->priority = priorities[i];
    }
    level->balancingConstraint = constraints[0];
    auto* low =
        static_cast<Treatment*>(runtime->GetResources().Add("Services/Low", std::make_unique<Treatment>()));
    auto* high =
        static_cast<Treatment*>(runtime->GetResources().Add("Services/High", std::make_unique<Treatment>()));
    low->requiredConstraint = constraints[1];
    high->requiredConstraint = constraints[2];
    CustomerParameters record;
    record.orderList = {CustomerParameters::Order(nullptr, low), CustomerParameters::Order(nullptr, high)};
    Customer* customer = Guest({2, 2});
    // The constraints are applied during this call, so the level and both services must already
    // carry theirs.
    customer->SetParameters(&record);
    EXPECT_EQ(constraints[0]->applied, (std::vector<Customer*>{customer}));
    EXPECT_TRUE(constraints[1]->applied.empty());
    EXPECT_EQ(constraints[2]->applied, (std::vector<Customer*>{customer}));
}

TEST_F(CustomerWalk, PhoneWithoutATemplateIsReportedForTypeAOnly) {
    struct Case {
        CustomerParameters::CharacterSmcType type;
        int errors;
    };
    for (const Case& c : {Case{CustomerParameters::CharacterSmcType::A, 1},
                          Case{CustomerParameters::CharacterSmcType::B, 0}}) {
        Customer* customer = Guest({2, 2});
        CustomerParameters record;
        record.SmcType = c.type;
        customer->parameters = &record;
        engine::LogCapture log;
        customer->StartRoutine(customer->AddPhoneProp());
        // Four steps of 0.2 make 0.8, when nothing may be reported yet. The step of 0.25 below
        // brings the total to 1.05, and by then type A must have logged its one error.
        for (int i = 0; i < 4; ++i) runtime->Step(0.2f);
        EXPECT_EQ(log.Count(engine::LogType::Error, "Assign phone prop at GameParameters Guest"), 0);
        runtime->Step(0.25f);
        EXPECT_EQ(log.Count(engine::LogType::Error, "Assign phone prop at GameParameters Guest"), c.errors);
        // The record ends with this round of the loop, so the customer must not keep pointing at
        // it.
        customer->parameters = nullptr;
    }
}

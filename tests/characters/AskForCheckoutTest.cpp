#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "WalkingFixture.h"
#include "characters/Anchor.h"
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerOrderStates.h"
#include "characters/CustomerParameters.h"
#include "characters/CustomerSpawner.h"
#include "characters/ExitState.h"
#include "characters/MoveToState.h"
#include "engine/Resources.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/LevelScheduler.h"
#include "stations/CheckoutStation.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"

namespace {

// On the floor: a customer served at a desk, two angry exits (the farther one at screen x 9), and a
// checkout whose only spot is reserved by someone else, so the served customer waits in its overflow queue.
class AskForCheckoutTest : public WalkingTest {
protected:
    void SetUp() override {
        WalkingTest::SetUp();
        BuildFloor();
        LevelScheduler::floatLevelDeltaTime(0.05f);
        MakeSpawnerWithAngryExits({{3, 1}, {9, 1}});
        deskKind = Kind("Desk");
        desk = engine::SceneObject::Create("Desk")->AddComponent<Station>();
        desk->parameters = deskKind;
        auto* checkoutKind = Kind("Checkout");
        checkoutKind->beforeCustomerMoodDroppingDuration = 4000;
        checkoutKind->customerMoodDroppingDuration = 8000;
        checkout = engine::SceneObject::Create("Checkout")->AddComponent<CheckoutStation>();
        checkout->parameters = checkoutKind;
        checkout->customerSpots.resize(1);
        checkout->customerSpots[0].customerReservation = MakeCharacter<Customer>("Ahead", {5, 9});

        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.CustomerLeaveStation.AddListener(KTN::Listener::Of([this](Station* s) { left.push_back(s); }));
        events.OnCustomerRageQuit.AddListener(KTN::Listener::Of([this](Customer*) { ++rageQuits; }));
    }
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        WalkingTest::TearDown();
    }
    StationParameters* Kind(const char* name) {
        return static_cast<StationParameters*>(runtime->GetResources().Add(
            std::string("Stations/") + name, std::make_unique<StationParameters>()));
    }
    // Served at the desk, its last order done: into the overflow queue.
    Customer* ServedAtTheDesk() {
        Customer* customer = MakeCharacter<Customer>("Served", {2, 1});
        auto* mood = customer->GetSceneObject()->AddComponent<CustomerMood>();
        customer->mood = mood;
        mood->InitWithHeartsAndCustomer(2, 3, customer);
        record.orderList = {CustomerParameters::Order(deskKind, nullptr)};
        customer->parameters = &record;
        desk->ReserveStation(customer);
        desk->CustomerHasArrived(customer);
        customer->ValidateCurrentOrder();
        return customer;
    }

    StationParameters* deskKind = nullptr;
    Station* desk = nullptr;
    CheckoutStation* checkout = nullptr;
    CustomerParameters record;
    std::vector<Station*> left;
    int rageQuits = 0;
};

}  // namespace

TEST_F(AskForCheckoutTest, TheWaitCountsDownWithTheCheckoutsTimings) {
    Customer* customer = ServedAtTheDesk();
    ASSERT_EQ(customer->GetCurrentStateType(), typeid(AskForCheckoutState));
    ASSERT_EQ(checkout->customerQueue.size(), 1u);
    EXPECT_EQ(customer->mood->GetState(), CustomerMood::State::BeforeMoodDropping);
    EXPECT_EQ(customer->mood->beforeMoodDroppingDuration, 4000);
    EXPECT_EQ(customer->mood->moodDroppingDuration, 8000);
    // Still served at the desk while it waits.
    EXPECT_EQ(desk->GetOccupant(), customer);
    customer->Tick();
    EXPECT_EQ(customer->GetCurrentStateType(), typeid(AskForCheckoutState));
}

// A mood that dies in the overflow queue: the customer leaves the queue, frees the desk it was served at
// (so the desk's kind can take its next customer) and walks out by the farthest angry exit, with no
// rage-quit event.
TEST_F(AskForCheckoutTest, ADeadOverflowQueueCustomerFreesItsStationAndLeavesAngryWithoutRageQuit) {
    Customer* customer = ServedAtTheDesk();
    ASSERT_EQ(customer->GetCurrentStateType(), typeid(AskForCheckoutState));
    left.clear();
    customer->mood->SetState(CustomerMood::State::Dead);
    customer->Tick();

    EXPECT_EQ(left, (std::vector<Station*>{desk}));
    EXPECT_TRUE(desk->IsFree());
    EXPECT_EQ(customer->currentStation(), nullptr);
    EXPECT_TRUE(checkout->customerQueue.empty());
    EXPECT_EQ(customer->StateQueueCount(), 0);
    EXPECT_GT(TickWhileWalking(customer), 1);
    EXPECT_NEAR(customer->GetTransform()->GetPosition().x, World(Nav(9, 1)).x, 0.05f);
    EXPECT_EQ(customer->GetCurrentStateType(), typeid(ExitState));
    EXPECT_EQ(rageQuits, 0);
}

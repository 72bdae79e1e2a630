/*
 * Follows a customer through the checkout: leaving its last order, joining the line or its queue,
 * moving up to the head, paying its hearts and walking out. The fixture builds the line and a
 * running level clock, and turns the payment and checkout events into strings stamped with the
 * time since the hero finished work. AtSpot puts a customer straight into the checkout state, and
 * HeroChecksOut sets the zero point of the stamps and announces the finished work. Tests then step
 * frames and compare the recorded strings, the spots and the customer's current state type.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CustomersFixture.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerOrderStates.h"
#include "characters/Hero.h"
#include "characters/MoveToState.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/LevelScheduler.h"
#include "stations/CheckoutStation.h"
#include "stations/StationParameters.h"

namespace {

// A checkout line of three spots (spot 0 at the counter) and a running level clock, 25 ms a frame; the
// hearts paid and the checkouts are recorded with the level time.
class CustomerCheckout : public CustomersTest {
protected:
    // The durations tested are whole numbers of these frames: 350 ms is 14 frames and 2000 ms is
    // 80, so recorded times can be compared exactly.
    static constexpr float kFrame = 0.025f;

    void SetUp() override {
        CustomersTest::SetUp();
        quiet = std::make_unique<engine::LogCapture>();
        auto* kind = static_cast<StationParameters*>(
            runtime->GetResources().Add("Stations/Checkout", std::make_unique<StationParameters>()));
        kind->beforeCustomerMoodDroppingDuration = 4000;
        kind->customerMoodDroppingDuration = 8000;
        checkout = engine::SceneObject::Create("Checkout")->AddComponent<CheckoutStation>();
        checkout->parameters = kind;
        // Sized before the links are made, because nextSpot points into this vector and a later
        // resize could leave the pointers dangling. Links run toward the counter, from 2 to 1 to
        // 0.
        checkout->customerSpots.resize(3);
        for (size_t i = 1; i < 3; ++i) checkout->customerSpots[i].nextSpot = &checkout->customerSpots[i - 1];
        engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>()->gameStarted = true;
        // The listeners are registered with the fixture as their owner, which lets TearDown remove
        // them in one call. They capture this and must not outlive the test.
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.customerHeartCheckedout.AddListener(KTN::Listener::Of([this](Customer*) { Record("heart"); }));
        events.customerCheckout.AddListener(KTN::Listener::Of([this](Customer*) { Record("checkout"); }));
    }
    void TearDown() override {
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        quiet.reset();
        CustomersTest::TearDown();
    }
    Customer* AtSpot(size_t index, int fullHearts, int maxHearts) {
        Customer* customer = MakeCustomer("Guest" + std::to_string(index));
        auto* mood = customer->GetSceneObject()->AddComponent<CustomerMood>();
        customer->mood = mood;
        mood->InitWithHeartsAndCustomer(fullHearts, maxHearts, customer);
        checkout->customerSpots[index].customerReservation = customer;
        // Comes last, since entering the state can move the customer at once. Its mood and the
        // reservation of its spot have to be in place by then.
        customer->ChangeState(std::make_shared<CustomerCheckoutParam>(&checkout->customerSpots[index]));
        return customer;
    }
    void Record(const std::string& what) {
        // Gives for example "heart@350" for a heart paid 350 ms after the hero's work ended.
        events.push_back(what + "@" + std::to_string(LevelScheduler::levelTime() - workEnd));
    }
    void HeroChecksOut() {
        // Taken before the event goes out, because the first heart is paid at time 0 and would
        // otherwise be stamped against the previous zero point.
        workEnd = LevelScheduler::levelTime();
        KTN::GameEventSystem::Events().workFinished.Invoke(checkout);
    }

    CheckoutStation* checkout = nullptr;
    std::vector<std::string> events;
    int workEnd = 0;
    std::unique_ptr<engine::LogCapture> quiet;
};

}  // namespace

TEST_F(CustomerCheckout, TheHeadCustomerPaysEachHeartOneDurationApartThenLeaves) {
    struct Case {
        int fullHearts;
        int maxHearts;
        bool golden;
        std::vector<std::string> expected;
    };
    // A started heart counts as a whole payment, so two and a half hearts give three. The golden
    // customer with five hearts pays six times. The checkout follows one more duration after the
    // last heart: 3 * 350 = 1050 and 6 * 350 = 2100.
    const std::vector<Case> cases = {
        {3, 3, false, {"heart@0", "heart@350", "heart@700", "checkout@1050"}},  // two and a half hearts
        {5,
         5,
         true,
         {"heart@0", "heart@350", "heart@700", "heart@1050", "heart@1400", "heart@1750", "checkout@2100"}},
    };
    for (const Case& c : cases) {
        events.clear();
        Customer* customer = AtSpot(0, c.fullHearts, c.maxHearts);
        if (c.golden)
            customer->mood->SetState(CustomerMood::State::Golden);
        else
            customer->mood->SetCurrentHeartValue(0.5f);
        runtime->StepFrames(2, kFrame);
        HeroChecksOut();
        // 3000 ms, enough for the longest case, which ends at 2100, with room for a surplus event
        // to show up.
        runtime->StepFrames(120, kFrame);
        EXPECT_EQ(events, c.expected);
        EXPECT_EQ(customer->GetCurrentStateType(), typeid(MoveToState));  // walking out
        EXPECT_TRUE(checkout->customerSpots[0].IsFree());
        // Removes the customer at once, so that the next case does not share the scene with it.
        engine::DestroyImmediate(customer->GetSceneObject());
    }
}

TEST_F(CustomerCheckout, ACustomerMovesUpToTheHeadBeforeAskingAndOnlyTheHeadAnswersTheHero) {
    Customer* last = AtSpot(2, 3, 3);
    // The line ahead was free: it walks to the head spot with its checkout queued there.
    EXPECT_EQ(last->GetCurrentStateType(), typeid(MoveToState));
    EXPECT_TRUE(checkout->customerSpots[2].IsFree());
    // The reservation moved with it, skipping spot 1, because nobody stood anywhere ahead.
    EXPECT_EQ(checkout->customerSpots[0].customerReservation.Get(), last);

    // A customer behind an occupied spot stays and ignores the hero's work.
    checkout->customerSpots[0].customerReservation.Reset();
    // An occupant instead of a reservation now holds the head spot, which keeps the next customer
    // where it is.
    checkout->customerSpots[0].occupant = MakeCustomer("Blocking");
    Customer* second = AtSpot(1, 3, 3);
    EXPECT_EQ(second->GetCurrentStateType(), typeid(CustomerCheckoutState));
    HeroChecksOut();
    // 2000 ms, well past the 1050 that paying three hearts takes, so an answer to the hero would
    // have been recorded.
    runtime->StepFrames(80, kFrame);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(second->GetCurrentStateType(), typeid(CustomerCheckoutState));
}

TEST_F(CustomerCheckout, ABehaviourThatIsNoCustomerIsRefused) {
    engine::SceneObject* object = engine::SceneObject::Create("Hero");
    object->AddComponent<Character>();
    Hero* hero = object->AddComponent<Hero>();
    CustomerCheckoutState state;
    // The state is driven by hand, with no machine and a hero as its context, so begin() meets an
    // owner that is not a customer.
    state.setMachineAndContext(nullptr, hero);
    state.baseParam = std::make_shared<CustomerCheckoutParam>(&checkout->customerSpots[0]);
    // Drops what the setup logged, so the single message counted below comes from begin().
    quiet->Clear();
    state.begin();
    EXPECT_EQ(quiet->Count(engine::LogType::Error,
                           "Entering the Customer State 'CustomerCheckoutState' not as a Customer."),
              1);
    EXPECT_FALSE(checkout->customerSpots[0].IsFree() && checkout->customerSpots[0].customerReservation);
}

// A customer whose last order is done: a free spot at the end of the line is reserved and walked to; with
// the line taken but not full it waits in the overflow queue; with every spot occupied it is angry for
// 2000 ms of level time, then walks out.
TEST_F(CustomerCheckout, TheLastOrderDoneSendsTheCustomerToTheLineItsQueueOrAway) {
    enum class Spot { Free, Occupied, Reserved };
    struct Case {
        const char* name;
        std::vector<Spot> spots;
        int reservedSpot;  // -1: none
        bool queued;
    };
    // In "last reserved" spot 1 is free and still not given out: whoever holds the last spot comes
    // first, so the newcomer queues. In "head taken" the end of the line is free and the customer
    // gets the spot nearest the counter, which is 1.
    const std::vector<Case> cases = {
        {"free line", {Spot::Free, Spot::Free, Spot::Free}, 0, false},
        {"head taken", {Spot::Occupied, Spot::Free, Spot::Free}, 1, false},
        {"last reserved", {Spot::Occupied, Spot::Free, Spot::Reserved}, -1, true},
        {"all occupied", {Spot::Occupied, Spot::Occupied, Spot::Occupied}, -1, false},
    };
    for (const Case& c : cases) {
        std::vector<Customer*> others;
        for (size_t i = 0; i < c.spots.size(); ++i) {
            // The checkout is shared by the cases, so both kinds of hold are cleared before this
            // case sets its own.
            checkout->customerSpots[i].occupant.Reset();
            checkout->customerSpots[i].customerReservation.Reset();
            if (c.spots[i] == Spot::Free) continue;
            others.push_back(MakeCustomer("Other" + std::to_string(i)));
            if (c.spots[i] == Spot::Occupied) checkout->customerSpots[i].occupant = others.back();
            if (c.spots[i] == Spot::Reserved) checkout->customerSpots[i].customerReservation = others.back();
        }
        checkout->customerQueue.clear();
        Customer* served = MakeCustomer("Served");
        runtime->StepFrames(1, kFrame);
        served->ValidateCurrentOrder();
        if (c.reservedSpot >= 0) {
            EXPECT_EQ(checkout->customerSpots[c.reservedSpot].customerReservation.Get(), served) << c.name;
            EXPECT_EQ(served->currentStation(), checkout) << c.name;
            EXPECT_EQ(served->GetCurrentStateType(), typeid(MoveToState)) << c.name;
        } else if (c.queued) {
            ASSERT_EQ(checkout->customerQueue.size(), 1u) << c.name;
            EXPECT_EQ(checkout->customerQueue[0].Get(), served) << c.name;
            EXPECT_EQ(served->GetCurrentStateType(), typeid(AskForCheckoutState)) << c.name;
            // The checkout hands it a spot once one frees: it walks there, its checkout queued.
            served->GiveCheckoutSpot(nullptr);
            // An offer of no spot leaves the customer waiting in the same state.
            EXPECT_EQ(served->GetCurrentStateType(), typeid(AskForCheckoutState)) << c.name;
            // The spot is reserved by the giver before it is handed over, as the test does here in
            // the checkout's place.
            checkout->customerSpots[1].customerReservation = served;
            served->GiveCheckoutSpot(&checkout->customerSpots[1]);
            EXPECT_EQ(served->GetCurrentStateType(), typeid(MoveToState)) << c.name;
        } else {
            EXPECT_TRUE(checkout->customerQueue.empty()) << c.name;
            const int start = LevelScheduler::levelTime();
            // Steps until the customer starts to leave. The limit of 3000 ms ends the loop if it
            // never does, and the upper bound below then fails.
            while (served->GetCurrentStateType() != typeid(MoveToState) &&
                   LevelScheduler::levelTime() - start < 3000)
                runtime->StepFrames(1, kFrame);
            EXPECT_GE(LevelScheduler::levelTime() - start, 2000) << c.name;
            // With the lower bound this allows a 100 ms window, four frames, for the change of
            // state to follow the end of the anger.
            EXPECT_LT(LevelScheduler::levelTime() - start, 2100) << c.name;
        }
        engine::DestroyImmediate(served->GetSceneObject());
        // The others go too, so that the next case starts with a line that nobody holds.
        for (Customer* other : others) engine::DestroyImmediate(other->GetSceneObject());
    }
}

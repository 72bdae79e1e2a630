/*
 * Tests the checkout line: a row of spots from the head backwards, each free, reserved by a
 * customer walking to it, or occupied by one standing there, with an overflow queue behind. An
 * arrival turns a reservation into an occupation; a departure, paid or angry, moves the line up
 * and may hand one queued customer a spot. The first tests set spots by hand and query them, the
 * middle ones fire the departure events and compare the whole line, and the last counts the likes
 * a checkout gives. Event handling needs an active checkout in the scene, so each test builds its
 * own.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "GameTestFixture.h"
#include "app/effects/SimpleInstancedMaterialControl.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerOrderStates.h"
#include "characters/MoveToState.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "stations/CheckoutStation.h"

namespace {

class CheckoutStationTest : public GameTestFixture {
protected:
    // A checkout with that many spots, set before it is enabled as scene data would be.
    static CheckoutStation* MakeCheckout(int spots) {
        engine::SceneObject* object = engine::SceneObject::Create("Checkout");
        object->SetActive(false);
        auto* checkout = object->AddComponent<CheckoutStation>();
        // The spots link to one another by address once the checkout is active. Resizing the
        // vector after that could move them and leave the links dangling, so the size is fixed
        // here first.
        checkout->customerSpots.resize(spots);
        object->SetActive(true);
        return checkout;
    }
    Customer* MakeCustomer(const std::string& name) {
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->AddComponent<Character>();
        return object->AddComponent<Customer>();
    }
};

}  // namespace

TEST_F(CheckoutStationTest, SpotQueriesCountOccupiedAndReservedSpotsAsTheirLinesSay) {
    CheckoutStation* checkout = MakeCheckout(3);
    Customer* a = MakeCustomer("A");
    Customer* b = MakeCustomer("B");
    struct Case {
        const char* layout;  // per spot from the head: '.' free, 'o' occupied, 'r' reserved
        int firstFree;       // index of GetFirstFreeSpot, -1 for none
        // True only with an occupant on each spot; a reserved spot does not count, so "oor" is not
        // full.
        bool full;
        // True as soon as one spot is occupied, wherever it is in the line.
        bool waiting;
        // Looks at the head spot alone and needs an occupant there: "r.o" is not ready although
        // someone stands at the back.
        bool headReady;
    };
    // A free spot is offered only when nobody holds a spot behind it. "o.r" has a gap at index 1
    // but gives none, since a newcomer sent there would get ahead of the customer at the back;
    // ".o." gives index 2 and not the free head.
    for (const Case c : {Case{"...", 0, false, false, false}, Case{"o..", 1, false, true, true},
                         Case{"r.o", -1, false, true, false}, Case{"o.r", -1, false, true, true},
                         Case{"oor", -1, false, true, true}, Case{"ooo", -1, true, true, true},
                         Case{".o.", 2, false, true, false}}) {
        SCOPED_TRACE(c.layout);
        for (int i = 0; i < 3; ++i) {
            CheckoutStation::Spot& spot = checkout->customerSpots[i];
            // The same checkout serves each layout, so whatever the previous one left on the spot
            // is cleared first.
            spot.FreeSpot();
            if (c.layout[i] == 'o') spot.occupant = i % 2 ? b : a;
            if (c.layout[i] == 'r') spot.customerReservation = i % 2 ? b : a;
        }
        CheckoutStation::Spot* free = checkout->GetFirstFreeSpot();
        // The query returns a pointer into the vector, and its distance from the first element is
        // the index. Null stands for no free spot and becomes -1.
        EXPECT_EQ(free ? static_cast<int>(free - checkout->customerSpots.data()) : -1, c.firstFree);
        EXPECT_EQ(checkout->IsQueueFull(), c.full);
        EXPECT_EQ(checkout->ACustomerIsWaitingToCheckout(), c.waiting);
        EXPECT_EQ(checkout->FirstCustomerIsReadyToCheckout(), c.headReady);
        // The hero may work here exactly when the head customer is ready. The answer comes without
        // a hero being passed.
        EXPECT_EQ(checkout->CanHeroWorkOnButton(nullptr), c.headReady);
    }
    EXPECT_EQ(CheckoutStation::Instance(), checkout);
    // Links run towards the head, so spot 1 leads to spot 0 and the head leads nowhere.
    EXPECT_EQ(checkout->customerSpots[1].nextSpot, &checkout->customerSpots[0]);
    EXPECT_EQ(checkout->customerSpots[0].nextSpot, nullptr);
}

TEST_F(CheckoutStationTest, ACustomerArrivingOnItsReservedSpotOccupiesItAndOneWithoutASpotThrows) {
    CheckoutStation* checkout = MakeCheckout(2);
    Customer* a = MakeCustomer("A");
    // The reservation is what ties the customer to spot 1: the walking target and the arrival
    // below both depend on it.
    checkout->customerSpots[1].customerReservation = a;
    checkout->customerSpots[1].luggagePoint = engine::SceneObject::Create("LuggagePoint")->GetTransform();
    a->luggageTransform = engine::SceneObject::Create("Suitcase", a->GetTransform())->GetTransform();
    EXPECT_EQ(checkout->GetNearestCharacterPoint(a), &checkout->customerSpots[1].AnchorPoint);
    // Arrival changes several things in one call: the customer becomes the occupant, the
    // reservation is cleared, the luggage is reparented to the spot's luggage point, and the
    // checkout becomes the customer's current station.
    checkout->CustomerHasArrived(a);
    EXPECT_EQ(checkout->customerSpots[1].occupant.Get(), a);
    EXPECT_EQ(a->luggageTransform->GetParent(), checkout->customerSpots[1].luggagePoint.Get()) << "at once";
    EXPECT_FALSE(checkout->customerSpots[1].customerReservation.IsAlive());
    EXPECT_EQ(a->currentStation(), checkout);
    // Caught by hand so that the message can be compared too. Reaching the line after the call
    // means nothing was thrown.
    try {
        checkout->GetNearestCharacterPoint(MakeCustomer("B"));
        ADD_FAILURE() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "A Customer arrived at the Checkout Station without having a Spot.");
    }
    checkout->AddCustomerToQueue(a);
    // Adding a customer who is already queued changes nothing, so one removal empties the queue.
    checkout->AddCustomerToQueue(a);
    EXPECT_EQ(checkout->customerQueue.size(), 1u);
    checkout->RemoveCustomerFromQueue(a);
    EXPECT_TRUE(checkout->customerQueue.empty());
}

namespace {

// A line of three spots with customers in their checkout state on it and an overflow queue.
class CheckoutHandOffTest : public CheckoutStationTest {
protected:
    // Standing on the spot, checking out.
    Customer* Occupy(CheckoutStation* checkout, size_t index, const std::string& name) {
        Customer* customer = MakeCustomer(name);
        customer->GetSceneObject()->AddComponent<SimpleInstancedMaterialControl>();
        customer->LinkParameters();
        // The occupant is set before the state change, so the checkout state starts on a spot that
        // already counts as taken.
        checkout->customerSpots[index].occupant = customer;
        customer->ChangeState(std::make_shared<CustomerCheckoutParam>(&checkout->customerSpots[index]));
        return customer;
    }
    // Per spot: "o" and the occupant's name, "r" and the reserving customer's name, or ".".
    static std::vector<std::string> Line(const CheckoutStation* checkout) {
        std::vector<std::string> line;
        for (const CheckoutStation::Spot& spot : checkout->customerSpots) {
            // The occupant is looked at first, so a spot with both an occupant and a reservation
            // would show as occupied.
            if (const Customer* occupant = spot.occupant.Get())
                line.push_back("o" + occupant->GetSceneObject()->GetName());
            else if (const Customer* coming = spot.customerReservation.Get())
                line.push_back("r" + coming->GetSceneObject()->GetName());
            else
                line.push_back(".");
        }
        return line;
    }
};

}  // namespace

// The head customer leaves (checked out or angry): each free spot takes the occupant of the first occupied
// spot behind it, a customer still walking to its spot ends the pass, and the first customer of the
// overflow queue, only one, is handed the first free spot and walks there.
TEST_F(CheckoutHandOffTest, AFreedHeadSpotMovesTheLineUpAndHandsTheFirstQueuedCustomerASpot) {
    struct Case {
        const char* name;
        const char* layout;  // from the head: 'o' occupied, 'r' reserved by a walking customer, '.' free
        bool angry;
        std::vector<std::string> expected;
        size_t queueLeft;
    };
    // Tracing "o.o": A leaves, C skips the gap and reserves the head, then Q1 gets spot 1 and spot
    // 2 stays free, because one departure admits one customer. In "oor" B reserves the head, but C
    // is still walking to spot 2, so the pass stops. Spot 1 then lies ahead of a held spot and is
    // not offered, which leaves the queue at 3.
    const std::vector<Case> cases = {
        {"full line", "ooo", false, {"rB", "rC", "rQ1"}, 2},
        {"angry leave", "ooo", true, {"rB", "rC", "rQ1"}, 2},
        {"gap behind the head", "o.o", false, {"rC", "rQ1", "."}, 2},
        {"walking customer last", "oor", false, {"rB", ".", "rC"}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckoutStation* checkout = MakeCheckout(3);
        std::vector<Customer*> line;
        // A gap is held while the line is set up, so that no one moves up into it before the test.
        Customer* gapHolder = MakeCustomer("Gap");
        for (size_t i = 0; i < 3; ++i)
            if (c.layout[i] == '.') checkout->customerSpots[i].customerReservation = gapHolder;
        for (size_t i = 0; i < 3; ++i) {
            // Names follow the position, A at the head, so the expected lines can be read against
            // the layout.
            const std::string name(1, static_cast<char>('A' + i));
            if (c.layout[i] == 'o') line.push_back(Occupy(checkout, i, name));
            // A walking customer only holds the reservation and is given no checkout state.
            if (c.layout[i] == 'r') {
                line.push_back(MakeCustomer(name));
                line.back()->GetSceneObject()->AddComponent<SimpleInstancedMaterialControl>();
                line.back()->LinkParameters();
                checkout->customerSpots[i].customerReservation = line.back();
            }
        }
        // Destroying the holder at once makes its reservation dead, so the gap counts as free
        // before the departure event is fired.
        engine::DestroyImmediate(gapHolder->GetSceneObject());
        std::vector<Customer*> queued;
        for (const char* name : {"Q1", "Q2", "Q3"}) {
            queued.push_back(MakeCustomer(name));
            checkout->AddCustomerToQueue(queued.back());
        }
        // Read before the spot is freed, since freeing it clears the occupant that the event has
        // to carry.
        Customer* leaving = checkout->customerSpots[0].occupant.Get();
        // The test empties the head spot itself; the event then only has to trigger the moving up.
        checkout->customerSpots[0].FreeSpot();
        if (c.angry)
            KTN::GameEventSystem::Events().customerLeavesCheckout.Invoke(leaving);
        else
            KTN::GameEventSystem::Events().customerCheckout.Invoke(leaving);
        if (c.layout[1] == 'o') {
            EXPECT_EQ(line[1]->GetCurrentStateType(), typeid(MoveToState));
        }
        EXPECT_EQ(Line(checkout), c.expected);
        ASSERT_EQ(checkout->customerQueue.size(), c.queueLeft);
        // Q1 has left the queue and is walking, which makes Q2 the new front. A state type of void
        // means Q2 has not been given a state yet.
        if (c.queueLeft < 3) {
            EXPECT_EQ(checkout->customerQueue[0].Get(), queued[1]);
            EXPECT_EQ(queued[0]->GetCurrentStateType(), typeid(MoveToState));
            EXPECT_EQ(queued[1]->GetCurrentStateType(), typeid(void));
        }
        // The blinks stop on the spots ahead; the last spot's customer is left alone.
        auto requests = [](Customer* customer) {
            return customer->GetSceneObject()->GetComponent<SimpleInstancedMaterialControl>()->requests;
        };
        // B stood directly behind the head and moved up, so its blink is stopped exactly once.
        if (c.layout[1] == 'o') {
            EXPECT_EQ(requests(line[1]), std::vector<std::string>{"StopHighlightBlink"});
        }
        EXPECT_TRUE(requests(line.back()).empty());
        // Destroyed at once because the next case fires the same events, and a checkout left over
        // from this one would still react to them.
        for (Customer* customer : line) engine::DestroyImmediate(customer->GetSceneObject());
        for (Customer* customer : queued) engine::DestroyImmediate(customer->GetSceneObject());
        engine::DestroyImmediate(checkout->GetSceneObject());
    }
}

TEST_F(CheckoutStationTest, ACompletedCheckoutGivesLikesUnlessTheCustomerEarnsNone) {
    MakeCheckout(1);
    int likes = 0;
    // The listener holds a reference to the local counter, so it must be unregistered before the
    // test returns, as the last line does.
    KTN::GameEventSystem::Events().OnCustomerSmcScore.AddListener(
        KTN::Listener::Of([&likes](Customer*) { ++likes; }), this);
    for (const bool without : {false, true}) {
        Customer* customer = MakeCustomer("Paying");
        customer->WithoutSMCPoints = without;
        // Reset for each customer, so the second pass does not inherit the like from the first.
        likes = 0;
        KTN::GameEventSystem::Events().customerCheckout.Invoke(customer);
        EXPECT_EQ(likes, without ? 0 : 1) << without;
        // The same customer also leaves angrily. The count must stay where the paid checkout put
        // it, at 1 or 0.
        KTN::GameEventSystem::Events().customerLeavesCheckout.Invoke(customer);
        EXPECT_EQ(likes, without ? 0 : 1) << "an angry leave gives none";
    }
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

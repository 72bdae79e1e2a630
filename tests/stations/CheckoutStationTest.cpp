#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "engine/SceneObject.h"
#include "stations/CheckoutStation.h"

namespace {

class CheckoutStationTest : public GameTestFixture {
protected:
    // A checkout with that many spots, set before it is enabled as scene data would be.
    static CheckoutStation* MakeCheckout(int spots) {
        engine::SceneObject* object = engine::SceneObject::Create("Checkout");
        object->SetActive(false);
        auto* checkout = object->AddComponent<CheckoutStation>();
        checkout->spots.resize(spots);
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
        bool full;
        bool waiting;
        bool headReady;
    };
    for (const Case c : {Case{"...", 0, false, false, false}, Case{"o..", 1, false, true, true},
                         Case{"r.o", -1, false, true, false}, Case{"o.r", -1, false, true, true},
                         Case{"oor", -1, false, true, true}, Case{"ooo", -1, true, true, true},
                         Case{".o.", 2, false, true, false}}) {
        SCOPED_TRACE(c.layout);
        for (int i = 0; i < 3; ++i) {
            CheckoutStation::Spot& spot = checkout->spots[i];
            spot.FreeSpot();
            if (c.layout[i] == 'o') spot.occupant = i % 2 ? b : a;
            if (c.layout[i] == 'r') spot.customerReservation = i % 2 ? b : a;
        }
        CheckoutStation::Spot* free = checkout->GetFirstFreeSpot();
        EXPECT_EQ(free ? static_cast<int>(free - checkout->spots.data()) : -1, c.firstFree);
        EXPECT_EQ(checkout->IsQueueFull(), c.full);
        EXPECT_EQ(checkout->ACustomerIsWaitingToCheckout(), c.waiting);
        EXPECT_EQ(checkout->FirstCustomerIsReadyToCheckout(), c.headReady);
        EXPECT_EQ(checkout->CanHeroWorkOnButton(nullptr), c.headReady);
    }
    EXPECT_EQ(CheckoutStation::Instance(), checkout);
    EXPECT_EQ(checkout->spots[1].nextSpot, &checkout->spots[0]);
    EXPECT_EQ(checkout->spots[0].nextSpot, nullptr);
}

TEST_F(CheckoutStationTest, ACustomerArrivingOnItsReservedSpotOccupiesItAndOneWithoutASpotThrows) {
    CheckoutStation* checkout = MakeCheckout(2);
    Customer* a = MakeCustomer("A");
    checkout->spots[1].customerReservation = a;
    EXPECT_EQ(checkout->GetNearestCharacterPoint(a), &checkout->spots[1].AnchorPoint);
    checkout->CustomerHasArrived(a);
    EXPECT_EQ(checkout->spots[1].occupant.Get(), a);
    EXPECT_FALSE(checkout->spots[1].customerReservation.IsAlive());
    EXPECT_EQ(a->currentStation(), checkout);
    try {
        checkout->GetNearestCharacterPoint(MakeCustomer("B"));
        ADD_FAILURE() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "A Customer arrived at the Checkout Station without having a Spot.");
    }
    checkout->AddCustomerToQueue(a);
    checkout->AddCustomerToQueue(a);
    EXPECT_EQ(checkout->queue.size(), 1u);
    checkout->RemoveCustomerFromQueue(a);
    EXPECT_TRUE(checkout->queue.empty());
}

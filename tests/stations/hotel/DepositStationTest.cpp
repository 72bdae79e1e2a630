/*
 * Follows a customer's luggage from the hand into a basket at a deposit point and back again.
 * SetUp links the service to a basket template, the spots to the drop settings and the desk kind
 * to the pickup settings. Starting work at a spot with the listed service creates the basket;
 * finishing or starting work at the pickup kind, or leaving, returns the bag and removes the
 * basket. The tests raise these events themselves, step frames so that the drop can run, and then
 * look the basket up by customer.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../StationsFixture.h"
#include "characters/Customer.h"
#include "characters/CustomerAndAnimation.h"
#include "engine/Log.h"
#include "stations/Service.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"
#include "stations/hotel/DepositStation.h"

namespace {

// A deposit station dropping luggage of "Spa" customers at the spa (three entries, two deposit points)
// and giving it back at the desk kind; the level clock runs.
class DepositStationTest : public StationsTest {
protected:
    void SetUp() override {
        StationsTest::SetUp();
        RunLevelClock();
        spa = Add<Treatment>("Services/Spa");
        tea = Add<Treatment>("Services/Tea");
        spaKind = Add<StationParameters>("Stations/Spa");
        deskKind = Add<StationParameters>("Stations/Desk");
        engine::SceneObject* basketObject = engine::SceneObject::Create("BasketTemplate");
        // The template needs a holding point of its own, because the dropped bag is expected to
        // become a child of the basket's luggagePosition.
        auto* basket = basketObject->AddComponent<Deposit>();
        basket->luggagePosition =
            engine::SceneObject::Create("Hold", basketObject->GetTransform())->GetTransform();
        list = Add<ServiceDepositList>("Deposits/List");
        // Spa is the one service listed here, which is why a guest who orders tea keeps his
        // luggage even at a spot that accepts drops.
        list->serviceAndTemplates = {{spa, basket}};
        settings = Add<DespositSettings>("Deposits/Settings");
        settings->deposits = list;
        pickup = Add<PickupSettings>("Deposits/Pickup");
        pickup->station = deskKind;
        for (int i = 0; i < 3; ++i) spots.push_back(MakeButton<Station>("Spot" + std::to_string(i)));

        engine::SceneObject* object = engine::SceneObject::Create("Deposits");
        station = object->AddComponent<DepositStation>();
        // The place in this list is the entry number that a basket carries as its index. All three
        // entries share the same settings and differ only in their spot.
        for (Station* spot : spots) station->dropSettings.push_back({spot, settings});
        station->pickupSettings = {pickup};
        for (int i = 0; i < 2; ++i) station->depositPosition.Add(station, AnchorPoint(), "depositPosition");
        // The two points differ in x, so a basket's x alone tells which point was used.
        station->depositPosition.Item(0)->WorldPosition({10.0f, 0.0f, 0.0f});
        station->depositPosition.Item(1)->WorldPosition({20.0f, 0.0f, 0.0f});
    }

    template <class T>
    T* Add(const std::string& path) {
        auto asset = std::make_unique<T>();
        // The name is the part after the first slash, so "Services/Spa" becomes "Spa". A path
        // without a slash keeps its whole text, since npos + 1 wraps to 0.
        asset->SetName(path.substr(path.find('/') + 1));
        return static_cast<T*>(runtime->GetResources().Add(path, std::move(asset)));
    }
    // A customer at the spot with luggage in hand, asking for the service at the kind.
    Customer* Guest(Station* at, Service* service, StationParameters* kind) {
        engine::SceneObject* object = engine::SceneObject::Create("Guest");
        auto* character = object->AddComponent<Character>();
        character->rightHand = engine::SceneObject::Create("Hand", object->GetTransform())->GetTransform();
        auto* customer = object->AddComponent<Customer>();
        // The fixture owns the record and the customer gets a plain pointer to it. As records
        // holds unique pointers, the address stays valid when the vector grows for later guests.
        auto record = std::make_unique<CustomerParameters>();
        record->orderList = {CustomerParameters::Order(kind, service)};
        customer->parameters = record.get();
        records.push_back(std::move(record));
        customer->currentStation(at);
        engine::Transform* bag = engine::SceneObject::Create("Bag")->GetTransform();
        // The bag has to be in hand before work starts, since the tests follow this very transform
        // into the basket and back.
        customer->PickupLuggage(bag);
        return customer;
    }
    void StartWork(Customer* customer) {
        events().customerStartedWork.Invoke(CustomerAndAnimation{{}, customer});
    }
    void Order(Customer* /*customer*/, StationParameters* kind) {
        // Changes the newest record whatever customer is passed, so it has to be called before
        // another guest is created.
        records.back()->orderList[0].station = kind;
    }

    Treatment* spa = nullptr;
    Treatment* tea = nullptr;
    StationParameters* spaKind = nullptr;
    StationParameters* deskKind = nullptr;
    ServiceDepositList* list = nullptr;
    DespositSettings* settings = nullptr;
    PickupSettings* pickup = nullptr;
    std::vector<Station*> spots;
    DepositStation* station = nullptr;
    std::vector<std::unique_ptr<CustomerParameters>> records;
};

TEST_F(DepositStationTest, OnlyListedServicesDropAndEachEntryUsesItsPointModuloTheCount) {
    // Same spot and same station kind as a spa guest, but with an unlisted service, so only the
    // service can be the reason that nothing is dropped.
    Customer* tea_drinker = Guest(spots[0], tea, spaKind);
    StartWork(tea_drinker);
    events().heroStartedCustomerInteraction.Invoke(tea_drinker);
    // Three seconds of frames leave time for a delayed drop to show up, so the empty list is not
    // merely a matter of looking too early.
    runtime->StepFrames(60, 0.05f);
    EXPECT_TRUE(station->droppedObjects.empty());
    EXPECT_NE(tea_drinker->luggageTransform.Get(), nullptr);

    for (int entry = 0; entry < 3; ++entry) {
        Customer* guest = Guest(spots[entry], spa, spaKind);
        engine::Transform* bag = guest->luggageTransform.Get();
        StartWork(guest);
        runtime->StepFrames(1, 0.02f);
        Deposit* basket = station->BasketOf(guest);
        ASSERT_NE(basket, nullptr) << entry;
        EXPECT_EQ(basket->index, entry);
        // Three entries share two points: 0 % 2 = 0 gives x 10, 1 % 2 = 1 gives x 20, and 2 % 2 =
        // 0 gives x 10 again. The index stays the entry number and is not reduced to the point.
        EXPECT_EQ(basket->GetTransform()->GetPosition().x, entry == 1 ? 20.0f : 10.0f) << entry;
        EXPECT_EQ(guest->luggageTransform.Get(), nullptr);
        EXPECT_EQ(bag->GetParent(), basket->luggagePosition.Get());
    }
}

// Both events can trigger the drop for one customer. The second comes half a second after the
// first, and the two seconds that follow must still leave a single basket.
TEST_F(DepositStationTest, TheHerosInteractionAndTheCustomersOwnWorkMakeOneBasket) {
    Customer* guest = Guest(spots[0], spa, spaKind);
    events().heroStartedCustomerInteraction.Invoke(guest);
    runtime->StepFrames(10, 0.05f);
    StartWork(guest);
    runtime->StepFrames(40, 0.05f);
    EXPECT_EQ(station->droppedObjects.size(), 1u);
}

TEST_F(DepositStationTest, LuggageComesBackAtThePickupKindOrWhenTheCustomerLeaves) {
    // Runs the same visit with pickup at the end of work and then at its start.
    for (const bool atStart : {false, true}) {
        SCOPED_TRACE(atStart);
        station->pickupAtStartOfWork = atStart;
        Customer* guest = Guest(spots[0], spa, spaKind);
        engine::Transform* bag = guest->luggageTransform.Get();
        StartWork(guest);
        runtime->StepFrames(1, 0.02f);
        ASSERT_NE(station->BasketOf(guest), nullptr);
        // Work finished at the spa kind must leave the basket in place, because only the desk kind
        // is listed for pickup.
        events().customerFinishedWork.Invoke(guest);
        EXPECT_NE(station->BasketOf(guest), nullptr) << "not a pickup kind";
        Order(guest, deskKind);
        // The drop settings are tied to spots, so the guest is taken off his spot before he starts
        // at the desk; that start then tests the pickup alone.
        guest->currentStation(nullptr);
        StartWork(guest);
        // With pickup at the start the basket is already gone here; otherwise it waits for the
        // finish below. In the first of these modes the finish finds nothing left to return and
        // must leave the bag in hand.
        EXPECT_EQ(station->BasketOf(guest) == nullptr, atStart);
        events().customerFinishedWork.Invoke(guest);
        EXPECT_EQ(station->BasketOf(guest), nullptr);
        EXPECT_EQ(guest->luggageTransform.Get(), bag);
    }
    Customer* leaving = Guest(spots[1], spa, spaKind);
    engine::Transform* bag = leaving->luggageTransform.Get();
    StartWork(leaving);
    runtime->StepFrames(1, 0.02f);
    ASSERT_NE(station->BasketOf(leaving), nullptr);
    // He never reaches a pickup kind, so leaving is what gives the bag back. The empty list also
    // confirms that the two earlier visits left no basket behind.
    events().customerExit.Invoke(leaving);
    EXPECT_TRUE(station->droppedObjects.empty());
    EXPECT_EQ(leaving->luggageTransform.Get(), bag);
}

TEST_F(DepositStationTest, AnAnchorWithoutPointsLeavesTheBasketAtTheStation) {
    // Replaces the two points with an empty anchor, so there is no count to take the entry number
    // modulo of. The station reports this once and the drop still goes on.
    station->depositPosition = AnchorReference();
    station->GetTransform()->SetPosition({5.0f, 0.0f, 0.0f});
    Customer* guest = Guest(spots[0], spa, spaKind);
    engine::LogCapture log;
    StartWork(guest);
    runtime->StepFrames(1, 0.02f);
    EXPECT_EQ(log.Count(engine::LogType::Error, "DepositStation Deposits has no points in depositPosition"),
              1);
    ASSERT_NE(station->BasketOf(guest), nullptr);
    // The station was moved to x 5 beforehand so that a basket left at the station differs from
    // one left at the origin.
    EXPECT_EQ(station->BasketOf(guest)->GetTransform()->GetPosition().x, 5.0f);
}

}  // namespace

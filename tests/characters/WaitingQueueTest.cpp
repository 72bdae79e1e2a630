/*
 * Guests are moved through three tiers of nodes, the desks, the queue spots and the waiting room
 * seats, and each test compares who holds which node afterwards. SetUp builds the scene and runs
 * one frame. A test then either sends guests in through ProcessCustomerOnQueue or puts them
 * straight on nodes with Place. After that it triggers a move with FreeStation, ShiftQueue or an
 * event, and reads the result through Occupants. Rage quits and freed seats are collected by
 * listeners that stay registered until TearDown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "GameTestFixture.h"
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "characters/ExitState.h"
#include "characters/MoveToState.h"
#include "characters/WaitingQueue.h"
#include "characters/WaitingRoom.h"
#include "characters/WaitingStation.h"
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

using Node = WaitingQueue::QueueNode;

// A lobby's check-in: two desks of one kind behind a three-spot queue, a room of two seats (the second
// upgraded), a common station and a second station kind; customers ordering one of the kinds.
class QueueTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        desk = Kind("Desk");
        lounge = Kind("Lounge");
        engine::SceneObject* roomObject = engine::SceneObject::Create("Room");
        // The seats must be children of the room before WaitingRoom is added below, because the
        // room gathers its nodes from its children while it is being added.
        for (const char* name : {"Seat1", "Seat2"}) {
            engine::SceneObject* seat = engine::SceneObject::Create(name, roomObject->GetTransform());
            seats.push_back(seat->AddComponent<WaitingStation>());
            seats.back()->QueueNodeType = QueueNodeType::WaitingStation;
        }
        // Only the second seat is raised to level 1, so a choice that prefers upgrades gives index
        // 1 and a plain first-free choice gives index 0.
        seats[1]->CurrentUpgradeLevel(1);
        room = roomObject->AddComponent<WaitingRoom>();
        queue = engine::SceneObject::Create("CheckIn")->AddComponent<WaitingQueue>();
        queue->QueueStationParametes = desk;
        for (int i = 0; i < 2; ++i)
            queue->WorkNodes.push_back(
                NodeAt(Make("Desk" + std::to_string(i), QueueNodeType::WorkStation, desk)));
        for (int i = 0; i < 3; ++i)
            queue->QueueNodes.push_back(
                NodeAt(Make("Spot" + std::to_string(i), QueueNodeType::QueueStation, desk)));
        runtime->Step(0.02f);  // the room listens from its first frame
        // Both listeners are registered with the fixture as owner, which lets TearDown drop them
        // in one call.
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.OnCustomerRageQuit.AddListener(
            KTN::Listener::Of([this](Customer* c) { rageQuits.push_back(c); }));
        events.CustomerLeaveWaitingStaion.AddListener(
            KTN::Listener::Of([this](Station* s) { seatsFreed.push_back(s); }));
    }
    void TearDown() override {
        // The listeners capture this fixture and write into its vectors, so they are removed
        // before the rest is torn down.
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
        GameTestFixture::TearDown();
    }
    StationParameters* Kind(const std::string& name) {
        // Resources take ownership of the new parameters and the fixture keeps a plain pointer.
        // The cast is valid because the object was created as StationParameters in this same call.
        return static_cast<StationParameters*>(
            runtime->GetResources().Add("Stations/" + name, std::make_unique<StationParameters>()));
    }
    Station* Make(const std::string& name, QueueNodeType role, StationParameters* kind) {
        auto* station = engine::SceneObject::Create(name)->AddComponent<Station>();
        station->QueueNodeType = role;
        station->parameters = kind;
        return station;
    }
    // Only the station is set, so the node counts as free until Place or the queue marks it taken.
    static Node NodeAt(Station* station) {
        Node node;
        node.Station = station;
        return node;
    }
    // A customer whose current order is for that kind.
    Customer* Guest(const std::string& name, StationParameters* kind) {
        // The customer gets only a raw pointer to its record. Moving the unique_ptr into records
        // leaves the object at the same address, so that pointer stays valid.
        auto record = std::make_unique<CustomerParameters>();
        record->orderList = {CustomerParameters::Order(kind, nullptr)};
        engine::SceneObject* object = engine::SceneObject::Create(name);
        object->AddComponent<Character>();
        auto* customer = object->AddComponent<Customer>();
        customer->parameters = record.get();
        records.push_back(std::move(record));
        return customer;
    }
    // Puts a customer on a node as if it had been sent there.
    static void Place(Node& node, Customer* customer) {
        // Both sides of the link are written, node to customer and customer to station. The
        // station's own occupant and reservation and the customer's Queue stay untouched, so a
        // test that depends on one of those sets it itself.
        node.Customer = customer;
        node.Taken = true;
        customer->currentStation(node.Station.Get());
    }
    static std::vector<Customer*> Occupants(const std::vector<Node>& nodes) {
        std::vector<Customer*> result;
        // A free node yields nullptr whatever its Customer field holds, and keeps its place in the
        // result, so expected lists can be compared position by position.
        for (const Node& node : nodes) result.push_back(node.Taken ? node.Customer.Get() : nullptr);
        return result;
    }
    // This is true only in ExitState itself; a customer still walking out is in MoveToState and
    // does not count.
    static bool Leaving(Customer* customer) { return customer->GetCurrentStateType() == typeid(ExitState); }

    StationParameters* desk = nullptr;
    StationParameters* lounge = nullptr;
    std::vector<WaitingStation*> seats;
    WaitingRoom* room = nullptr;
    WaitingQueue* queue = nullptr;
    // Owns the records behind the customers' raw pointers; as a member it is destroyed only after
    // TearDown has run.
    std::vector<std::unique_ptr<CustomerParameters>> records;
    // Filled by the SetUp listeners in the order the events are raised.
    std::vector<Customer*> rageQuits;
    std::vector<Station*> seatsFreed;
};

}  // namespace

TEST_F(QueueTest, NewcomersFillWorkStationsThenSpotsThenSeats) {
    std::vector<Customer*> guests;
    // Seven guests match the 2 + 3 + 2 nodes exactly, so the last one fills the final seat and
    // both fullness checks hold.
    for (int i = 0; i < 7; ++i) {
        guests.push_back(Guest("Guest" + std::to_string(i), desk));
        queue->ProcessCustomerOnQueue(guests.back());
    }
    EXPECT_EQ(Occupants(queue->WorkNodes), (std::vector<Customer*>{guests[0], guests[1]}));
    EXPECT_EQ(Occupants(queue->QueueNodes), (std::vector<Customer*>{guests[2], guests[3], guests[4]}));
    // Guest 5 gets the plain first seat although the second is upgraded: with the room's
    // preference left as it was created, seats fill in order.
    EXPECT_EQ(Occupants(room->WaitingNodes), (std::vector<Customer*>{guests[5], guests[6]}));
    // A work station is occupied from the start of the walk; a spot or seat is reserved.
    EXPECT_EQ(queue->WorkNodes[0].Station->GetOccupant(), guests[0]);
    EXPECT_EQ(guests[0]->currentStation(), queue->WorkNodes[0].Station.Get());
    EXPECT_EQ(queue->QueueNodes[0].Station->GetCustomerReservation(), guests[2]);
    EXPECT_EQ(guests[6]->currentStation(), seats[1]);
    // A guest sent on to a seat still remembers the queue it came to, although it stands on none
    // of that queue's nodes.
    EXPECT_EQ(guests[6]->Queue.Get(), queue);
    EXPECT_TRUE(queue->IsQueueFull());
    EXPECT_TRUE(room->IsWaitingFull());
}

// A desk that opens later in the shift is inactive until then: newcomers are sent neither to it nor to an
// inactive spot or seat. Once it is open, the next move of the queue sends the front of the line to it.
TEST_F(QueueTest, AnInactiveStationTakesNobodyUntilItIsOpen) {
    Station* closedDesk = queue->WorkNodes[1].Station.Get();
    // One node of each tier is switched off, which leaves one desk, two spots and one seat:
    // exactly four places for the four guests.
    closedDesk->GetSceneObject()->SetActive(false);
    queue->QueueNodes[0].Station->GetSceneObject()->SetActive(false);
    seats[0]->GetSceneObject()->SetActive(false);
    std::vector<Customer*> guests;
    for (int i = 0; i < 4; ++i) {
        guests.push_back(Guest("Guest" + std::to_string(i), desk));
        queue->ProcessCustomerOnQueue(guests.back());
    }
    EXPECT_EQ(Occupants(queue->WorkNodes), (std::vector<Customer*>{guests[0], nullptr}));
    EXPECT_EQ(Occupants(queue->QueueNodes), (std::vector<Customer*>{nullptr, guests[1], guests[2]}));
    EXPECT_EQ(Occupants(room->WaitingNodes), (std::vector<Customer*>{nullptr, guests[3]}));
    EXPECT_TRUE(queue->IsQueueFull()) << "every open spot is taken";
    // The closed desk must not even be reserved, or it would already be promised to someone when
    // it opens.
    EXPECT_FALSE(closedDesk->IsReserved() || closedDesk->IsOccupied());

    closedDesk->GetSceneObject()->SetActive(true);
    queue->WorkNodes[0].Station->FreeStation();  // the first desk's customer leaves
    // Guest 1 takes the freed desk and guest 2 the newly opened one. Guest 3 then leaves its seat
    // for spot 1, the first open spot, since spot 0 is still inactive.
    EXPECT_EQ(Occupants(queue->WorkNodes), (std::vector<Customer*>{guests[1], guests[2]}));
    EXPECT_EQ(guests[2]->currentStation(), closedDesk);
    EXPECT_EQ(Occupants(queue->QueueNodes), (std::vector<Customer*>{nullptr, guests[3], nullptr}));
}

TEST_F(QueueTest, OneShiftMovesEachCustomerUpOneSpot) {
    // With both desks busy the front of the line has nowhere to go, so the shift can only move
    // customers between spots.
    for (Node& work : queue->WorkNodes) Place(work, Guest("Busy", desk));
    struct Case {
        std::vector<bool> before;
        std::vector<int> after;  // index of the customer placed first, second... on each spot; -1 free
    };
    // In the first case the customer on spot 2 advances to spot 1 only, although spot 0 is free
    // too. In the second both move up by one. In the third the front stays and the one behind
    // closes the gap.
    for (const Case& c : {Case{{false, false, true}, {-1, 0, -1}}, Case{{false, true, true}, {0, 1, -1}},
                          Case{{true, false, true}, {0, 1, -1}}}) {
        std::vector<Customer*> placed;
        for (size_t i = 0; i < 3; ++i) {
            // The spots are shared by all cases, so what the previous case left is cleared first.
            queue->QueueNodes[i].Clear();
            if (!c.before[i]) continue;
            // Only occupied spots add an entry, so the indexes in after count customers, not
            // spots: for true, false, true, index 1 is the customer from spot 2.
            placed.push_back(Guest("Waiting", desk));
            Place(queue->QueueNodes[i], placed.back());
        }
        queue->ShiftQueue();
        std::vector<Customer*> expected;
        for (int index : c.after) expected.push_back(index < 0 ? nullptr : placed[index]);
        EXPECT_EQ(Occupants(queue->QueueNodes), expected);
        // The moving flag must be down again on return, even when free spots remain ahead of the
        // line.
        EXPECT_FALSE(queue->QueueMoving);
    }
}

TEST_F(QueueTest, FreedWorkStationTakesTheFrontAndTheFirstSeatedOfTheKindTakesTheLastSpot) {
    Customer* working = Guest("Working", desk);
    Place(queue->WorkNodes[0], working);
    Place(queue->WorkNodes[1], Guest("Other", desk));
    std::vector<Customer*> spots;
    for (Node& spot : queue->QueueNodes) {
        spots.push_back(Guest("Spot", desk));
        Place(spot, spots.back());
    }
    // The first seat holds a customer ordering the other kind, who must be passed over in favour
    // of the second seat.
    Customer* otherKind = Guest("Lounger", lounge);
    Customer* seated = Guest("Seated", desk);
    Place(room->WaitingNodes[0], otherKind);
    Place(room->WaitingNodes[1], seated);
    // Place does not set the station's occupant, so it is set by hand to make the desk really in
    // use before it is freed.
    queue->WorkNodes[0].Station->occupant = working;

    queue->WorkNodes[0].Station->FreeStation();  // raises CustomerLeaveStation

    EXPECT_EQ(Occupants(queue->WorkNodes)[0], spots[0]);
    // Spot 0 goes to the desk, spots 1 and 2 each move up one, and spot 2, now free, takes the
    // seated guest whose order matches.
    EXPECT_EQ(Occupants(queue->QueueNodes), (std::vector<Customer*>{spots[1], spots[2], seated}));
    EXPECT_EQ(Occupants(room->WaitingNodes), (std::vector<Customer*>{otherKind, nullptr}));
    EXPECT_EQ(spots[0]->currentStation(), queue->WorkNodes[0].Station.Get());
    EXPECT_EQ(seated->currentStation(), queue->QueueNodes[2].Station.Get());
}

TEST_F(QueueTest, WorkStationOfTheKindOutsideTheQueueChangesNothing) {
    // Both desks of the queue are free here, so a queue that reacted to the outside desk would
    // send this guest to one of them and clear the spot.
    Place(queue->QueueNodes[0], Guest("Front", desk));
    // The kind and role match the queue's own desks; it only is not among its WorkNodes.
    Station* elsewhere = Make("FarDesk", QueueNodeType::WorkStation, desk);
    elsewhere->FreeStation();
    EXPECT_TRUE(queue->QueueNodes[0].Taken);
}

TEST_F(QueueTest, QueueWithoutSpotsUsesWorkStationsThenTheRoom) {
    queue->QueueNodes.clear();
    // With no spots at all, empty and full are both true. Being full must still not keep newcomers
    // from the free desks, as the guests below show.
    EXPECT_TRUE(queue->IsQueueEmpty());
    EXPECT_TRUE(queue->IsQueueFull());
    std::vector<Customer*> guests;
    for (int i = 0; i < 4; ++i) {
        guests.push_back(Guest("Guest", desk));
        queue->ProcessCustomerOnQueue(guests.back());
    }
    EXPECT_EQ(Occupants(queue->WorkNodes), (std::vector<Customer*>{guests[0], guests[1]}));
    EXPECT_EQ(Occupants(room->WaitingNodes), (std::vector<Customer*>{guests[2], guests[3]}));
}

TEST_F(QueueTest, FullQueueAndRoomSendTheNewcomerAwayOnlyWhenAsked) {
    for (std::vector<Node>* nodes : {&queue->WorkNodes, &queue->QueueNodes, &room->WaitingNodes})
        for (Node& node : *nodes) Place(node, Guest("Busy", desk));
    {
        Customer* late = Guest("Late", desk);
        // The capture lives only inside this block, so the attempts further down are not part of
        // its count.
        engine::LogCapture log;
        queue->ProcessCustomerOnQueue(late);
        EXPECT_EQ(log.Count(engine::LogType::Error, "All full lets wait! CheckIn"), 1);
        EXPECT_TRUE(rageQuits.empty());
        EXPECT_FALSE(Leaving(late));
        // It waits behind the scene: placed again when a seat frees, sent away at the end of the shift.
        EXPECT_TRUE(late->InWaitingBehindSceneState);
        // Unlike a guest who gets a seat, one that finds no place is left without a queue.
        EXPECT_EQ(late->Queue.Get(), nullptr);
    }
    queue->rageQuitOnFullQueue = true;
    Customer* angry = Guest("Angry", desk);
    queue->ProcessCustomerOnQueue(angry);
    // The flag is what turns the same full queue from waiting into a rage quit, and the event is
    // raised once, for this guest alone.
    EXPECT_EQ(rageQuits, (std::vector<Customer*>{angry}));
    EXPECT_TRUE(angry->IsRageQuitNow);
    EXPECT_EQ(angry->GetCurrentStateType(), typeid(MoveToState));  // the walk out
    Customer* afterHours = Guest("AfterHours", desk);
    // The end of service wins over the flag, which is still on: this guest goes straight to
    // ExitState and raises no rage quit, so the count below stays at one.
    afterHours->endOfService = true;
    queue->ProcessCustomerOnQueue(afterHours);
    EXPECT_EQ(rageQuits.size(), 1u);
    EXPECT_TRUE(Leaving(afterHours));
}

// A customer waiting behind the scene tries again at every freed seat: the full queue is said once per
// customer, not once per try.
TEST_F(QueueTest, AFullQueueIsSaidOncePerWaitingCustomer) {
    for (std::vector<Node>* nodes : {&queue->WorkNodes, &queue->QueueNodes, &room->WaitingNodes})
        for (Node& node : *nodes) Place(node, Guest("Busy", desk));
    Customer* first = Guest("First", desk);
    Customer* second = Guest("Second", desk);
    engine::LogCapture log;
    // That is 100 tries but only two messages. The two customers alternate, so remembering just
    // the last one reported would not be enough.
    for (int attempt = 0; attempt < 50; ++attempt)
        for (Customer* late : {first, second}) queue->ProcessCustomerOnQueue(late);
    EXPECT_EQ(log.Count(engine::LogType::Error, "All full lets wait! CheckIn"), 2);
    EXPECT_TRUE(first->InWaitingBehindSceneState);
    EXPECT_TRUE(second->InWaitingBehindSceneState);
}

TEST_F(QueueTest, RageQuitFromASpotFreesItAndMovesTheQueue) {
    // Busy desks make the guest behind move to spot 0 instead of leaving the line for a desk.
    for (Node& work : queue->WorkNodes) Place(work, Guest("Busy", desk));
    Customer* quitter = Guest("Quitter", desk);
    Customer* behind = Guest("Behind", desk);
    // Place leaves Queue unset, so the link that joining through the queue would have made is set
    // here.
    quitter->Queue = queue;
    Place(queue->QueueNodes[0], quitter);
    Place(queue->QueueNodes[1], behind);
    quitter->OnMoodDeadWhileAsking(true, true);
    EXPECT_EQ(Occupants(queue->QueueNodes), (std::vector<Customer*>{behind, nullptr, nullptr}));
    EXPECT_EQ(quitter->currentStation(), nullptr);
    EXPECT_TRUE(quitter->IsRageQuitNow);
}

TEST_F(QueueTest, SeatReservationsPreferUpgradedSeatsAndSkipDisabledOnes) {
    struct Case {
        bool prioritize, firstEnabled, secondEnabled;
        int chosen;  // -1 none
    };
    // With both seats enabled the preference picks the upgraded seat 1, and without it seat 0. If
    // seat 1 is disabled the preference falls back to seat 0, and with both disabled the result is
    // null.
    for (const Case& c : {Case{true, true, true, 1}, Case{false, true, true, 0}, Case{true, true, false, 0},
                          Case{true, false, false, -1}}) {
        room->prioritizeUpgradedStations = c.prioritize;
        seats[0]->SetEnabled(c.firstEnabled);
        seats[1]->SetEnabled(c.secondEnabled);
        EXPECT_EQ(room->GetFirstEmptyStation(), c.chosen < 0 ? nullptr : seats[c.chosen])
            << c.prioritize << c.firstEnabled << c.secondEnabled;
    }
    // Without a free seat a customer waits for one; the room serves one waiting customer a frame.
    Customer* first = Guest("First", desk);
    Customer* second = Guest("Second", desk);
    room->ReserveWaitingStation(first);
    room->ReserveWaitingStation(second);
    // Asking twice must not queue the customer twice, so the size below stays at two.
    room->ReserveWaitingStation(first);
    EXPECT_EQ(room->_customerQueue.size(), 2u);
    seats[0]->SetEnabled(true);
    seats[1]->SetEnabled(true);
    // The first frame serves the customer who asked first, with the preferred seat 1; the next
    // frame gives the second customer what is left, seat 0.
    runtime->Step(0.02f);
    EXPECT_EQ(seats[1]->GetCustomerReservation(), first);
    runtime->Step(0.02f);
    EXPECT_EQ(seats[0]->GetCustomerReservation(), second);
    EXPECT_TRUE(room->_customerQueue.empty());
}

TEST_F(QueueTest, BlockedCommonStationTakesNobodyUntilUnblocked) {
    StationParameters* bar = Kind("Bar");
    // This station belongs to no queue, so its customer comes to it straight from the room.
    Station* common = Make("Bar", QueueNodeType::CommonStation, bar);
    Customer* other = Guest("Other", lounge);
    Customer* drinker = Guest("Drinker", bar);
    Place(room->WaitingNodes[0], other);
    Place(room->WaitingNodes[1], drinker);
    common->Blocked = true;
    // Freeing the station would normally call in the seated drinker; the block has to hold it
    // back.
    common->FreeStation();
    EXPECT_EQ(Occupants(room->WaitingNodes), (std::vector<Customer*>{other, drinker}));

    // The flag is cleared before the event, since a station that is still blocked was just shown
    // to take nobody.
    common->Blocked = false;
    KTN::GameEventSystem::Events().UnblockStation.Invoke(common);
    // The first seat's customer orders another kind and stays, although it comes before the
    // drinker.
    EXPECT_EQ(Occupants(room->WaitingNodes), (std::vector<Customer*>{other, nullptr}));
    EXPECT_EQ(common->GetOccupant(), drinker);
    EXPECT_EQ(drinker->currentStation(), common);
    // The freed seat tells customers waiting behind the scene.
    EXPECT_EQ(seatsFreed, (std::vector<Station*>{seats[1]}));
}

TEST_F(QueueTest, EndOfABarShiftDespawnsOnlyTheFirstSeat) {
    auto* scheduler = engine::SceneObject::Create("Level")->AddComponent<LevelScheduler>();
    Customer* first = Guest("First", desk);
    Customer* second = Guest("Second", desk);
    Place(room->WaitingNodes[0], first);
    Place(room->WaitingNodes[1], second);
    KTN::GameEventSystem::Events().endOfShift.Invoke();
    // The same event without the bar flag changes nothing, so the exit below is due to the flag
    // and not to the end of the shift alone.
    EXPECT_FALSE(Leaving(first));
    scheduler->IsBar = true;
    KTN::GameEventSystem::Events().endOfShift.Invoke();
    EXPECT_TRUE(Leaving(first));
    EXPECT_FALSE(Leaving(second));
}

TEST_F(QueueTest, SeatsComeFromTheRoomsChildrenUntilOneHasNoSeat) {
    EXPECT_EQ(room->WaitingNodes.size(), 2u);
    EXPECT_EQ(room->WaitingNodes[0].Station.Get(), seats[0]);
    // The child without a seat comes first and a valid one second, so the result shows whether the
    // scan goes on past the failure.
    engine::SceneObject* other = engine::SceneObject::Create("Annex");
    engine::SceneObject::Create("Plant", other->GetTransform());
    engine::SceneObject::Create("Sofa", other->GetTransform())->AddComponent<WaitingStation>();
    // The capture must be open before the room is added, because the children are read and the
    // error logged during that call.
    engine::LogCapture log;
    auto* annex = other->AddComponent<WaitingRoom>();
    EXPECT_EQ(
        log.Count(engine::LogType::Error, "Children object Plant has no WaitingStation component on it."), 1);
    // Sofa has a seat but comes after Plant, where the scan stopped, so the room ends up with no
    // nodes and is both full and empty.
    EXPECT_TRUE(annex->WaitingNodes.empty());
    EXPECT_TRUE(annex->IsWaitingFull());
    EXPECT_TRUE(annex->IsWaitingEmpty());
}

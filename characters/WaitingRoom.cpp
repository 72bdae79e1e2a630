/*
 * Manages the waiting room's seats, which customers reach in two ways. Seat nodes with a Taken
 * flag serve SendCustomerToWaitingRoom and the queues, and GetWaitingNodeByOrderType picks from
 * them who goes to work when a station frees up. Reservations go by the state of the seat station
 * instead: ReserveWaitingStation gives out an empty seat at once or puts the customer in
 * _customerQueue, which OnFrame serves from the front. BuildSeats has to run before either way can
 * find a seat, and Init connects the events that call people to work.
 */
#include "characters/WaitingRoom.h"

#include <algorithm>

#include "characters/Customer.h"
#include "characters/CustomerParameters.h"
#include "characters/WaitingStation.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/clock/LevelHost.h"
#include "stations/StationParameters.h"

void WaitingStation::Describe(engine::FieldVisitor& visitor) {
    Station::Describe(visitor);
    visitor.Field("DeleteCharacterOnEndOfService", DeleteCharacterOnEndOfService);
}

void WaitingRoom::Describe(engine::FieldVisitor& visitor) {
    Singleton::Describe(visitor);
    visitor.Field("WaitingNodes", WaitingNodes);
    visitor.Field("prioritizeUpgradedStations", prioritizeUpgradedStations);
}

void WaitingRoom::OnCreated() {
    Singleton::OnCreated();
    BuildSeats();
}

void WaitingRoom::BuildSeats() {
    for (engine::Transform* child : GetTransform()->Children()) {
        auto* seat = child->GetSceneObject()->GetComponent<WaitingStation>();
        ENGINE_FAIL_IF(seat == nullptr, "Children object " + child->GetSceneObject()->GetName() +
                                            " has no WaitingStation component on it.");
        // Skips seats that WaitingNodes already holds, so a repeated call adds no duplicates. With
        // A listed and children A, B and C, only B and C are appended.
        const bool known = std::any_of(WaitingNodes.begin(), WaitingNodes.end(),
                                       [seat](const QueueNode& node) { return node.Station.Get() == seat; });
        if (known) continue;
        QueueNode node;
        node.Station = seat;
        WaitingNodes.push_back(node);
    }
}

engine::Routine WaitingRoom::Init() {
    _customerQueue.clear();
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.customerExit.AddListener(KTN::Listener::Of(this, &WaitingRoom::OnCustomerExit));
    events.CustomerLeaveStation.AddListener(KTN::Listener::Of(this, &WaitingRoom::CustomerLeaveStation));
    // SendCustomerToWorkFromWaiting does nothing at a blocked station, so unblocking runs the same
    // handler to give seated customers another chance.
    events.UnblockStation.AddListener(KTN::Listener::Of(this, &WaitingRoom::CustomerLeaveStation));
    events.OnCustomerRageQuit.AddListener(KTN::Listener::Of(this, &WaitingRoom::CustomerRageQuit));
    events.endOfShift.AddListener(KTN::Listener::Of(this, &WaitingRoom::EndOfShift));
    co_return;
}

void WaitingRoom::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

bool WaitingRoom::IsWaitingFull() const {
    return std::all_of(WaitingNodes.begin(), WaitingNodes.end(),
                       [](const QueueNode& node) { return node.Taken; });
}

bool WaitingRoom::IsWaitingEmpty() const {
    return std::none_of(WaitingNodes.begin(), WaitingNodes.end(),
                        [](const QueueNode& node) { return node.Taken; });
}

void WaitingRoom::SendCustomerToWaitingRoom(Customer* customer) {
    auto free = std::find_if(WaitingNodes.begin(), WaitingNodes.end(),
                             [](const QueueNode& node) { return !node.Taken; });
    ENGINE_FAIL_IF(free == WaitingNodes.end(),
                   "Can't find free node for " + (customer ? customer->LogName() : "none"));
    free->Customer = customer;
    // Marked before the move, so a further search for a free seat passes over this one.
    free->Taken = true;
    if (customer != nullptr) customer->MoveToWaitingStation(free->Station.Get());
}

// Goes by seat order, not by time of arrival: if the seats hold orders for kinds X, Y and Y,
// asking for Y returns the second seat even when the third was taken earlier. Customers without a
// current order are passed over.
WaitingRoom::QueueNode* WaitingRoom::GetWaitingNodeByOrderType(const StationParameters* parameters) {
    for (QueueNode& node : WaitingNodes) {
        const Customer* customer = node.Customer.Get();
        if (!node.Taken || customer == nullptr) continue;
        const CustomerParameters::Order* order = customer->currentOrder();
        if (order != nullptr && StationParameters::Equal(order->station, parameters)) return &node;
    }
    return nullptr;
}

void WaitingRoom::SendCustomerToWorkFromWaiting(Station* station) {
    if (station == nullptr || station->Blocked) return;
    QueueNode* node = GetWaitingNodeByOrderType(station->parameters);
    if (node == nullptr) return;
    // Not null, because GetWaitingNodeByOrderType returns only seats with a customer. It is read
    // before Clear, which drops the reference.
    Customer* customer = node->Customer.Get();
    customer->MoveToWorkStation(station, true);
    customer->MoveDummies(station);
    Station* seat = node->Station.Get();
    node->Clear();
    // Comes after the node is cleared, so whatever reacts to the freed station already finds the
    // node open.
    if (seat != nullptr) seat->FreeStation();
}

void WaitingRoom::CustomerLeaveStation(Station* station) {
    if (station == nullptr) return;
    // Only common stations draw directly from the seats here; for work stations,
    // WaitingQueue::ShiftQueue fetches the seated customers.
    if (station->QueueNodeType == QueueNodeType::CommonStation) SendCustomerToWorkFromWaiting(station);
    // Customers waiting behind the scene come back for a freed seat.
    if (station->QueueNodeType == QueueNodeType::WaitingStation)
        KTN::GameEventSystem::Events().CustomerLeaveWaitingStaion.Invoke(station);
}

void WaitingRoom::CustomerRageQuit(Customer* customer) {
    Station* station = customer ? customer->currentStation() : nullptr;
    if (station != nullptr && station->QueueNodeType == QueueNodeType::CommonStation)
        SendCustomerToWorkFromWaiting(station);
}

void WaitingRoom::EndOfShift() {
    // The check for an empty list has to come before front(), which is undefined on an empty
    // vector.
    if (!LevelHost::Installed().RunningShift().bar || WaitingNodes.empty()) return;
    if (Customer* first = WaitingNodes.front().Customer.Get()) first->Despawn();
}

// Drops a departing customer from the reservation line, so that OnFrame does not give it a seat.
void WaitingRoom::OnCustomerExit(Customer* customer) {
    std::erase_if(_customerQueue,
                  [customer](const engine::Ref<Customer>& waiting) { return waiting.Get() == customer; });
}

// Makes up to two passes. With a plain seat A before an upgraded seat B, both free, the result is
// B when prioritizeUpgradedStations is set and A otherwise; if no upgraded seat is free, the
// second pass still returns A.
WaitingStation* WaitingRoom::GetFirstEmptyStation() {
    const auto usable = [](const QueueNode& node, bool upgradedOnly) -> WaitingStation* {
        auto* seat = dynamic_cast<WaitingStation*>(node.Station.Get());
        if (seat == nullptr || !seat->IsActiveAndEnabled() || !seat->IsFree()) return nullptr;
        return !upgradedOnly || seat->IsUpgraded() ? seat : nullptr;
    };
    if (prioritizeUpgradedStations)
        for (const QueueNode& node : WaitingNodes)
            if (WaitingStation* seat = usable(node, true)) return seat;
    for (const QueueNode& node : WaitingNodes)
        if (WaitingStation* seat = usable(node, false)) return seat;
    return nullptr;
}

void WaitingRoom::ReserveWaitingStation(Customer* customer) {
    if (customer == nullptr) return;
    if (WaitingStation* seat = GetFirstEmptyStation()) {
        seat->ReserveStation(customer);
        customer->GiveWaitingStation(seat);
        return;
    }
    AddCustomerToQueue(customer);
}

// A customer asking repeatedly keeps its first place in line. A second entry would make OnFrame
// reserve a seat for it twice.
void WaitingRoom::AddCustomerToQueue(Customer* customer) {
    const bool queued =
        std::any_of(_customerQueue.begin(), _customerQueue.end(),
                    [customer](const engine::Ref<Customer>& waiting) { return waiting.Get() == customer; });
    if (!queued) _customerQueue.emplace_back(customer);
}

void WaitingRoom::OnFrame() {
    // References to customers that no longer exist go first, so the front entry used below is a
    // live one.
    std::erase_if(_customerQueue, [](const engine::Ref<Customer>& waiting) { return !waiting; });
    if (_customerQueue.empty()) return;
    WaitingStation* seat = GetFirstEmptyStation();
    // With no seat free the line stays as it is and is tried again next frame.
    if (seat == nullptr) return;
    Customer* customer = _customerQueue.front().Get();
    seat->ReserveStation(customer);
    customer->GiveWaitingStation(seat);
    _customerQueue.erase(_customerQueue.begin());
}

/*
 * Places the customers of one station kind and keeps them moving towards its work stations. An
 * arriving customer enters through ProcessCustomerOnQueue, which picks a node with
 * SelectNextFreeNode and hands over to SendCustomerToNode, the step that also carries out the
 * moves of ShiftQueue. When a customer leaves a work station or quits in a rage, the event
 * handlers clear the node first and then run ShiftQueue, because only a cleared node can be filled
 * again. The Taken flag of a node, not its Customer, decides whether the place is held.
 */
#include "characters/WaitingQueue.h"

#include <algorithm>

#include "characters/Customer.h"
#include "characters/WaitingRoom.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"

namespace {
// The queues of the runtime.
struct QueuesLocal {
    // Not owned: a queue adds itself in OnEnabled and takes itself out in OnDisabled.
    std::vector<WaitingQueue*> all;
};

// A node takes a customer when nobody holds it and its station is open: the station of a desk that opens
// later in the shift is inactive until then, and nobody may be sent to wait there.
bool IsFree(const WaitingQueue::QueueNode& node) {
    const Station* station = node.Station.Get();
    return !node.Taken && station != nullptr && station->IsActiveAndEnabled();
}

// The first free node of a list; none.
WaitingQueue::QueueNode* FirstFree(std::vector<WaitingQueue::QueueNode>& nodes) {
    auto found = std::find_if(nodes.begin(), nodes.end(), IsFree);
    return found == nodes.end() ? nullptr : &*found;
}

// The first node of a list at that station; none.
WaitingQueue::QueueNode* NodeAt(std::vector<WaitingQueue::QueueNode>& nodes, const Station* station) {
    auto found = std::find_if(nodes.begin(), nodes.end(), [station](const WaitingQueue::QueueNode& node) {
        return node.Station.Get() == station;
    });
    return found == nodes.end() ? nullptr : &*found;
}
}  // namespace

void WaitingQueue::QueueNode::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("Station", Station);
    visitor.Field("Customer", Customer);
    visitor.Field("Taken", Taken);
}

// Station is left alone, since the node stands for the same place when the next customer comes.
void WaitingQueue::QueueNode::Clear() {
    Customer = nullptr;
    Taken = false;
}

std::vector<WaitingQueue*>& WaitingQueue::AllQueues() {
    return engine::RuntimeLocal<QueuesLocal>::Get().all;
}

void WaitingQueue::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("QueueStationParametes", QueueStationParametes);
    visitor.Field("QueueNodes", QueueNodes);
    visitor.Field("WorkNodes", WorkNodes);
    visitor.Field("QueueMoving", QueueMoving);
    visitor.Field("rageQuitOnFullQueue", rageQuitOnFullQueue);
}

// The room is looked up once, at enabling. Without one, RoomFull reports full and
// SelectNextFreeNode offers no seat.
void WaitingQueue::OnEnabled() {
    AllQueues().push_back(this);
    room = WaitingRoom::Instance();
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.CustomerLeaveStation.AddListener(KTN::Listener::Of(this, &WaitingQueue::CustomerLeaveStation));
    events.OnCustomerRageQuit.AddListener(KTN::Listener::Of(this, &WaitingQueue::CustomerRageQuit));
}

// Undoes both registrations of OnEnabled, so enabling again neither lists the queue twice nor
// doubles its listeners.
void WaitingQueue::OnDisabled() {
    std::erase(AllQueues(), this);
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

bool WaitingQueue::AnySpotTaken() const {
    return std::any_of(QueueNodes.begin(), QueueNodes.end(),
                       [](const QueueNode& node) { return node.Taken; });
}

bool WaitingQueue::IsQueueEmpty() const {
    return !AnySpotTaken();
}

bool WaitingQueue::IsQueueFull() const {
    return std::none_of(QueueNodes.begin(), QueueNodes.end(), IsFree);
}

bool WaitingQueue::RoomFull() const {
    const WaitingRoom* waitingRoom = room.Get();
    return waitingRoom == nullptr || waitingRoom->IsWaitingFull();
}

void WaitingQueue::ProcessCustomerOnQueue(Customer* customer) {
    if (customer == nullptr) return;
    // Set before any placement, because CustomerRageQuit ignores a customer whose Queue is another
    // one.
    customer->Queue = this;
    // Sending away takes all three conditions. With rageQuitOnFullQueue off, a customer who finds
    // no node waits behind the scene instead.
    if (IsQueueFull() && rageQuitOnFullQueue && RoomFull()) {
        if (customer->endOfService)
            customer->Despawn();
        else
            customer->OnMoodDeadWhileAsking(true, true);
        return;
    }
    if (QueueNode* node = SelectNextFreeNode()) {
        node->Taken = true;
        node->Customer = customer;
        // A temporary node without a station lets a newcomer use the same path as a customer who
        // changes places; with no source station, there is nothing to release on that side.
        QueueNode holder;
        holder.Customer = customer;
        holder.Taken = true;
        SendCustomerToNode(holder, *node);
        return;
    }
    // Said once per customer: a waiting customer tries again at every freed seat.
    engine::Debug::LogOnce(customer->GetInstanceId(), "All full lets wait! " + GetSceneObject()->GetName());
    // Waits out of view for a freed seat, so it is placed again and the shift can still end.
    customer->WaitBehindTheScene();
}

WaitingQueue::QueueNode* WaitingQueue::FindNode(Station* station) {
    // NodeAt compares pointers, so a null station would match a node whose Station is empty.
    if (station == nullptr) return nullptr;
    switch (station->QueueNodeType) {
        case QueueNodeType::QueueStation:
            return NodeAt(QueueNodes, station);
        case QueueNodeType::WorkStation:
            return NodeAt(WorkNodes, station);
        default:
            return nullptr;
    }
}

WaitingQueue::QueueNode* WaitingQueue::SelectNextFreeNode() {
    if (QueueNode* work = FirstFree(WorkNodes)) return work;
    if (QueueNode* spot = FirstFree(QueueNodes)) return spot;
    WaitingRoom* waitingRoom = room.Get();
    return waitingRoom ? FirstFree(waitingRoom->WaitingNodes) : nullptr;
}

// The two must be different nodes: sendTo is filled before sendFrom is cleared, so a single node
// passed as both would end up empty. Both stations drop their occupant and reservation before the
// customer is told to move, so no old holder remains on either.
void WaitingQueue::SendCustomerToNode(QueueNode& sendFrom, QueueNode& sendTo) {
    Station* target = sendTo.Station.Get();
    if (target != nullptr) {
        target->occupant = nullptr;
        target->customerReservation = nullptr;
    }
    if (Station* source = sendFrom.Station.Get()) {
        source->occupant = nullptr;
        source->customerReservation = nullptr;
    }
    // Read before Clear, which empties the reference.
    Customer* customer = sendFrom.Customer.Get();
    sendTo.Customer = customer;
    sendTo.Taken = true;
    sendFrom.Clear();
    if (target == nullptr || customer == nullptr) return;
    switch (target->QueueNodeType) {
        case QueueNodeType::WorkStation:
            customer->MoveToWorkStation(target, true);
            break;
        case QueueNodeType::QueueStation:
        case QueueNodeType::WaitingStation:
            customer->MoveToWaitingStation(target);
            break;
        default:
            break;
    }
}

void WaitingQueue::ShiftQueue() {
    QueueMoving = true;
    // Work stations take the front customers.
    std::vector<QueueNode*> freeWork;
    // The pointers lead into WorkNodes and hold only while that vector is not resized; the moves
    // below change nodes in place.
    for (QueueNode& node : WorkNodes)
        if (IsFree(node)) freeWork.push_back(&node);
    for (QueueNode* work : freeWork) {
        // Checked again for each work station, since every move empties a spot. It also guarantees
        // that the search below finds a node to dereference.
        if (!AnySpotTaken()) break;
        auto front =
            std::find_if(QueueNodes.begin(), QueueNodes.end(), [](const QueueNode& n) { return n.Taken; });
        SendCustomerToNode(*front, *work);
    }
    // One pass from the front: each customer moves up at most one spot.
    if (AnySpotTaken())
        for (size_t i = 0; i + 1 < QueueNodes.size(); ++i)
            if (IsFree(QueueNodes[i]) && QueueNodes[i + 1].Taken)
                SendCustomerToNode(QueueNodes[i + 1], QueueNodes[i]);
    // Seated customers of this kind take the spots left free.
    if (WaitingRoom* waitingRoom = room.Get(); waitingRoom && !waitingRoom->IsWaitingEmpty()) {
        // Gathered after the pass above, so it sees the final gaps. With A, B and C on three spots
        // and one work station freed, A goes to work, B moves to the first spot, C to the second,
        // and only the third is left for a seated customer.
        std::vector<QueueNode*> freeSpots;
        for (QueueNode& node : QueueNodes)
            if (IsFree(node)) freeSpots.push_back(&node);
        for (QueueNode* spot : freeSpots) {
            if (waitingRoom->IsWaitingEmpty()) break;
            QueueNode* seat = waitingRoom->GetWaitingNodeByOrderType(QueueStationParametes);
            // No seated customer wants this kind, so the remaining spots would find nobody either.
            if (seat == nullptr) break;
            SendCustomerToNode(*seat, *spot);
        }
    }
    QueueMoving = false;
}

void WaitingQueue::CustomerLeaveStation(Station* station) {
    // The event reaches every enabled queue, so each one drops stations of other kinds here.
    if (station == nullptr || station->QueueNodeType != QueueNodeType::WorkStation ||
        !StationParameters::Equal(station->parameters, QueueStationParametes))
        return;
    QueueNode* node = NodeAt(WorkNodes, station);
    if (node == nullptr) return;
    node->Clear();
    ShiftQueue();
}

void WaitingQueue::CustomerRageQuit(Customer* customer) {
    Station* station = customer ? customer->currentStation() : nullptr;
    if (station == nullptr || customer->Queue.Get() != this) return;
    // A customer on a waiting room seat holds no node of this queue, so nothing here needs to move
    // up.
    if (station->QueueNodeType != QueueNodeType::WorkStation &&
        station->QueueNodeType != QueueNodeType::QueueStation)
        return;
    if (QueueNode* node = FindNode(station)) node->Clear();
    ShiftQueue();
}

WaitingQueue* WaitingQueue::GetWaitingQueueByParams(const StationParameters* parameters) {
    // When two enabled queues share a kind, the one enabled earlier wins.
    for (WaitingQueue* queue : AllQueues())
        if (StationParameters::Equal(queue->QueueStationParametes, parameters)) return queue;
    return nullptr;
}

WaitingQueue::QueueNode* WaitingQueue::GetQueueNodeByStationParams(const Station* station) {
    // The match is by the station object itself, not by its parameters, and covers work nodes
    // only: a station used as a queue spot is not found.
    for (WaitingQueue* queue : AllQueues())
        if (QueueNode* node = NodeAt(queue->WorkNodes, station)) return node;
    return nullptr;
}

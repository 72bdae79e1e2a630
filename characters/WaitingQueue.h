#pragma once
#include <vector>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

class Customer;
class Station;
class StationParameters;
class WaitingRoom;

// The queue of customers for one station kind: its work stations, the spots in front of them (front
// first) and, when those are taken, the waiting room's seats. It moves everybody forward whenever a work
// station or a spot frees up.
class WaitingQueue : public KTN::KTNComponent {
public:
    ENGINE_TYPE(WaitingQueue, KTN::KTNComponent)

    // One place where one customer stands or sits.
    struct QueueNode {
        void Describe(engine::FieldVisitor& visitor);
        // Free and empty.
        void Clear();

        engine::Ref<::Station> Station;
        engine::Ref<::Customer> Customer;
        bool Taken = false;
    };

    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

    // No spot is taken (true without spots).
    bool IsQueueEmpty() const;
    // Every open spot is taken (true without spots); a spot whose station is inactive takes nobody.
    bool IsQueueFull() const;
    // Sends a new customer to the first free work station, spot or seat; a full queue and room send it
    // away when the queue says so.
    void ProcessCustomerOnQueue(Customer* customer);
    QueueNode* FindNode(Station* station);
    // The first free work node, else the first free spot, else the room's first free seat; none. A node
    // whose station is inactive is never free.
    QueueNode* SelectNextFreeNode();
    // Moves the customer of sendFrom to sendTo and sends it to work, stand or sit there.
    void SendCustomerToNode(QueueNode& sendFrom, QueueNode& sendTo);
    // Free work stations take the front customers, customers move up one spot, and the first seated
    // customers of the kind take the spots left free.
    void ShiftQueue();
    void CustomerLeaveStation(Station* station);
    void CustomerRageQuit(Customer* customer);

    // The first enabled queue of that station kind; none.
    static WaitingQueue* GetWaitingQueueByParams(const StationParameters* parameters);
    // Over every enabled queue, the first work node of that station; none.
    static QueueNode* GetQueueNodeByStationParams(const Station* station);
    // Every enabled queue, in order of enabling.
    static std::vector<WaitingQueue*>& AllQueues();

    StationParameters* QueueStationParametes = nullptr;
    std::vector<QueueNode> QueueNodes;
    std::vector<QueueNode> WorkNodes;
    bool QueueMoving = false;
    bool rageQuitOnFullQueue = false;
    engine::Ref<WaitingRoom> room;

private:
    bool AnySpotTaken() const;
    bool RoomFull() const;
};

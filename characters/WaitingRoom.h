#pragma once
#include <vector>

#include "characters/WaitingQueue.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

class Customer;
class Station;
class StationParameters;
class WaitingStation;

// The level's seats, where customers sit until a station of their kind frees up: queue overflow,
// customers placed while their station is busy, and customers of a common station shared by kinds.
class WaitingRoom : public KTN::Singleton<WaitingRoom> {
public:
    ENGINE_TYPE(WaitingRoom, KTN::Singleton<WaitingRoom>)
    using QueueNode = WaitingQueue::QueueNode;
    void Describe(engine::FieldVisitor& visitor) override;

    // Records the room and builds the seats from its children.
    void OnCreated() override;
    engine::Routine Init() override;
    void OnDestroyed() override;
    // Gives the first waiting customer the first empty seat: one customer a frame.
    void OnFrame() override;

    // One seat node per child's WaitingStation, in child order, unless the seat has one; a child without a
    // WaitingStation stops the pass with an error line.
    void BuildSeats();
    // Every seat is taken (true without seats).
    bool IsWaitingFull() const;
    // No seat is taken (true without seats).
    bool IsWaitingEmpty() const;
    void SendCustomerToWaitingRoom(Customer* customer);
    // The first taken seat whose customer's current order is for that station kind; none.
    QueueNode* GetWaitingNodeByOrderType(const StationParameters* parameters);
    // The first seated customer wanting the station's kind goes to work there, its companions with it,
    // and its seat is freed; nothing at a blocked station.
    void SendCustomerToWorkFromWaiting(Station* station);
    void CustomerLeaveStation(Station* station);
    void CustomerRageQuit(Customer* customer);
    void EndOfShift();
    void OnCustomerExit(Customer* customer);

    // Seat reservations: upgraded seats first when prioritized; only enabled, free seats.
    WaitingStation* GetFirstEmptyStation();
    void ReserveWaitingStation(Customer* customer);
    void AddCustomerToQueue(Customer* customer);

    std::vector<QueueNode> WaitingNodes;
    // Customers waiting for a seat reservation.
    std::vector<engine::Ref<Customer>> _customerQueue;
    bool prioritizeUpgradedStations = true;
};

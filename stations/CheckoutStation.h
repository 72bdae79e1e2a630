#pragma once
#include <vector>

#include "app/data/TimedAnimation.h"
#include "characters/AnchorPoint.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "stations/CheckoutSpot.h"
#include "stations/Station.h"

class Customer;
namespace engine {
class Transform;
}
namespace KTN {
class SFX;
}

// The scene's single checkout station: a chain of customer spots, the head spot (index 0) at the
// counter, and an overflow queue of customers waiting for a spot. The hero checks customers out from
// its hero points, one at a time, from the head spot.
class CheckoutStation : public Station {
public:
    ENGINE_TYPE(CheckoutStation, Station)
    // One place in the chain (stations/CheckoutSpot.h).
    using Spot = CheckoutSpot;

    void Describe(engine::FieldVisitor& visitor) override;
    // On the first frame: the spots from the customer points, then the button's own set-up.
    engine::Routine Init() override;
    // One spot per customer point, in order, each with the luggage point of its index when there is one,
    // linked toward the counter; "CheckoutStation has no customerPoints defined!" without points. Spots
    // already set up by code are kept.
    void BuildSpots();
    // Becomes the scene's checkout station, links the spots toward the counter and follows the customers
    // leaving it.
    void OnEnabled() override;
    void OnDisabled() override;
    // A customer's reserved spot; the hero's nearest hero point. A customer without a spot throws.
    AnchorPoint* GetNearestCharacterPoint(CharacterBehaviour* character) override;
    // The customer holding a spot's reservation occupies it, is now at this station and puts its luggage
    // at the spot's luggage point at once.
    void CustomerHasArrived(Customer* customer) override;
    // The hero can check out when the head spot is occupied.
    bool CanHeroWorkOnButton(Hero* hero) override;
    bool AccessibleByHero() const override { return true; }
    // To the station registry and the customers' search the checkout is always free: its spots keep its
    // bookkeeping.
    bool CanHostSimpleGames() override { return false; }
    Customer* GetOccupant() const override { return nullptr; }
    bool IsOccupied() const override { return false; }
    bool IsReserved() const override { return false; }
    bool IsFree() const override { return true; }
    void ReserveStation(Customer* /*customer*/) override {}
    void FreeStation() override {}
    void ErrorBlink() override {}
    // Pointer events of the customer point with that index, acting on the spot's occupant; nothing when
    // the spot is empty.
    void OnPointerEnterCustomerPoint(int customerPointIndex);
    void OnPointerExitCustomerPoint(int customerPointIndex);
    void OnPointerClickCustomerPoint(int customerPointIndex);

    static CheckoutStation* Instance();
    // The first spot of the trailing run of free spots, searched from the last backwards; none when the
    // last spot is taken.
    Spot* GetFirstFreeSpot();
    // Every spot is occupied (reserved spots do not count).
    bool IsQueueFull() const;
    void AddCustomerToQueue(Customer* customer);
    void RemoveCustomerFromQueue(Customer* customer);
    bool ACustomerIsWaitingToCheckout() const;
    bool FirstCustomerIsReadyToCheckout() const;
    Customer* GetFirstCustomerInQueue() const;
    // A completed checkout: its sound, and the likes unless the customer earns none.
    void OnCustomerCheckOut(Customer* customer);
    // A spot freed (a checkout or an angry leave): highlights reset, the line moves up, and the first
    // customer of the overflow queue is handed the first free spot (one customer per event).
    void OnCustomerLeavesCheckout(Customer* customer);
    // Each free spot takes the occupant of the first occupied spot behind it; a reserved spot behind, or
    // the end of the line, ends the pass (a walking customer moves up on its own when it arrives).
    void MoveCustomers();

    TimedAnimation heroCheckoutAnimation;
    bool heroCheckoutWithRightHand = false;
    // By index, the luggage anchor of the spot with the same index; may be shorter than the spots.
    std::vector<engine::Ref<engine::Transform>> luggagePoints;
    KTN::SFX* onCustomerCheckoutSFX = nullptr;
    std::vector<Spot> customerSpots;
    // Customers waiting for a spot where they stand, in arrival order.
    std::vector<engine::Ref<Customer>> customerQueue;

private:
    Customer* OccupantAt(int customerPointIndex) const;
};

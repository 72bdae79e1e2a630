#pragma once
#include "characters/AnchorPoint.h"
#include "engine/Object.h"

class Customer;
namespace engine {
class FieldVisitor;
class Transform;
}  // namespace engine

// One place in the checkout station's chain (CheckoutStation::Spot), in a header of its own so that the
// customers, who are handed spots, need not include the station.
struct CheckoutSpot {
    void Describe(engine::FieldVisitor& visitor);
    // Neither occupied nor reserved.
    bool IsFree() const { return !occupant.IsAlive() && !customerReservation.IsAlive(); }
    void FreeSpot();

    ::AnchorPoint AnchorPoint;
    // The spot one place nearer the counter; none for the head spot.
    CheckoutSpot* nextSpot = nullptr;
    // Where the luggage of the customer standing here is put.
    engine::Ref<engine::Transform> luggagePoint;
    engine::Ref<Customer> occupant;
    engine::Ref<Customer> customerReservation;
};

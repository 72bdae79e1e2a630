/*
 * Lists a spot's two placement points for a visitor, and frees it by dropping occupant and
 * reservation together.
 */
#include "stations/CheckoutSpot.h"

#include "engine/FieldVisitor.h"
#include "engine/Transform.h"

void CheckoutSpot::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("AnchorPoint", AnchorPoint);
    visitor.Field("luggagePoint", luggagePoint);
}

void CheckoutSpot::FreeSpot() {
    occupant.Reset();
    customerReservation.Reset();
}

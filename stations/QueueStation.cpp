/*
 * Describes the two queue settings and forwards pointer enter and exit to the customer on the
 * spot.
 */
#include "stations/QueueStation.h"

#include "characters/Customer.h"
#include "engine/FieldVisitor.h"
#include "engine/TypeRegistry.h"

void QueueStation::Describe(engine::FieldVisitor& visitor) {
    Station::Describe(visitor);
    visitor.Field("ShowBaloon", ShowBaloon);
    visitor.Field("DeleteCharacterOnEndOfService", DeleteCharacterOnEndOfService);
}

void QueueStation::OnPointerEnter() {
    // The occupant is asked for at each event, so enter and exit can reach different customers if
    // the spot changes hands in between.
    if (Customer* customer = GetOccupant()) customer->OnPointerEnter();
}

void QueueStation::OnPointerExit() {
    if (Customer* customer = GetOccupant()) customer->OnPointerExit();
}

void RegisterTypesOfQueueStation(engine::TypeRegistry& registry) {
    registry.Register<QueueStation>();
}

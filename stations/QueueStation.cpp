#include "stations/QueueStation.h"

#include "engine/FieldVisitor.h"

void QueueStation::Describe(engine::FieldVisitor& visitor) {
    Station::Describe(visitor);
    visitor.Field("ShowBaloon", ShowBaloon);
    visitor.Field("DeleteCharacterOnEndOfService", DeleteCharacterOnEndOfService);
}

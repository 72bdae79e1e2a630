#include "stations/StationParameters.h"

#include "engine/FieldVisitor.h"

void StationParameters::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("customerIsPersistant", customerIsPersistant);
}

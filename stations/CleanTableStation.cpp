#include "stations/CleanTableStation.h"

#include "engine/FieldVisitor.h"

void CleanTableStation::Describe(engine::FieldVisitor& visitor) {
    Station::Describe(visitor);
    visitor.Field("dirty", dirty);
}

#include "level/Location.h"

#include "engine/FieldVisitor.h"

void Location::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("levels", levels);
}

#include "level/BaseObjective.h"

#include "engine/FieldVisitor.h"

void BaseObjective::Describe(engine::FieldVisitor& visitor) {
    GameButton::Describe(visitor);
    visitor.Field("scoreForObjective", scoreForObjective);
    visitor.Field("scoreForProgress", scoreForProgress);
}

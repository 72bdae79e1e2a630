/*
 * Hands a gesture type and its popup template to a visitor.
 */
#include "app/data/GestureTemplate.h"

#include "engine/FieldVisitor.h"

void GestureTemplate::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("type", type);
    visitor.Field("templateForType", templateForType);
}

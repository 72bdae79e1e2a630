/*
 * Describes a gesture's two settings after the base's fields; the running `progress` is left out.
 */
#include "minigames/BaseGesture.h"

#include "engine/FieldVisitor.h"

void BaseGesture::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("heroAnimation", heroAnimation);
    visitor.Field("animationProgressType", animationProgressType);
}

/*
 * Describes the base asset's fields, then the body's animation controller.
 */
#include "app/data/CharacterBodyType.h"

#include "engine/AnimatorController.h"
#include "engine/FieldVisitor.h"

void CharacterBodyType::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("animationController", animationController);
}

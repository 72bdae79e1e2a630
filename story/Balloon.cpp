/*
 * Passes the canvas reference to the field visitor and turns a close request into an animator
 * trigger; nothing here destroys the balloon.
 */
#include "story/Balloon.h"

#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"

void Balloon::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("parentCanvas", parentCanvas);
}

void Balloon::Close(bool /*isForced*/) {
    if (auto* animator = GetSceneObject()->GetComponent<engine::Animator>()) animator->SetTrigger("Close");
}

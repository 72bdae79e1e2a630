/*
 * Gives balloons their shared tap and close behaviour, built on optional parts: a canvas, a tap
 * target and an animator on the balloon's own object. Where a part is missing, the call that needs
 * it does nothing.
 */
#include "story/dialogues/Balloon.h"

#include "app/ui/Pointable.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

void Balloon::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("parentCanvas", parentCanvas);
    visitor.Field("pointable", pointable);
    visitor.Field("wobbles", wobbles);
}

engine::Animator* Balloon::BalloonAnimator() const {
    return GetComponent<engine::Animator>();
}

void Balloon::ChangeBalloonDisplayedSprite(engine::Sprite* /*newSprite*/) {}

void Balloon::ActivatePointableAtCanvas() {
    KTN::UIPointable* target = pointable.Get();
    engine::Canvas* canvas = parentCanvas.Get();
    // A balloon that BalloonManager makes in an existing canvas gets no parentCanvas, so it stops
    // here.
    if (target == nullptr || canvas == nullptr) return;
    const glm::vec3 position = canvas->GetTransform()->GetPosition();
    target->ActivateUIPointable(glm::vec2(position), true);
}

void Balloon::Close(bool /*isForced*/) {
    // Only the trigger is fired, forced or not; the object is not destroyed here.
    if (engine::Animator* animator = BalloonAnimator()) animator->SetTrigger("Close");
}

/*
 * Shows a tier's sprite and plays its pulse, in both cases preferring the assigned reference over
 * a component on the same object.
 */
#include "app/ui/TierIcon.h"

#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"

void TierIcon::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("iconAnimator", iconAnimator);
    v.Field("tierImage", tierImage);
}

void TierIcon::Init(engine::Sprite* sprite) {
    engine::Image* image = tierImage.Get();
    // The fallback is not stored, so a field assigned later takes over at the next call.
    if (!image) image = GetComponent<engine::Image>();
    if (image) image->sprite = sprite;
}

void TierIcon::AnimationFeedback() {
    engine::Animator* animator = iconAnimator.Get();
    if (!animator) animator = GetComponent<engine::Animator>();
    if (animator) animator->SetTrigger("pulse");
}

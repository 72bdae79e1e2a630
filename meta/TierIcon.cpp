/*
 * Shows a tier's sprite and plays its pulse; an object without the image or animator component is
 * left as it is.
 */
#include "meta/TierIcon.h"

#include "engine/Animator.h"
#include "engine/Graphic.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"

void TierIcon::Init(engine::Sprite* sprite) {
    if (auto* image = GetComponent<engine::Image>()) image->sprite = sprite;
}

void TierIcon::AnimationFeedback() {
    if (auto* animator = GetComponent<engine::Animator>()) animator->Play("pulse");
}

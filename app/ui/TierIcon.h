#pragma once
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class Animator;
class Image;
class Sprite;
}  // namespace engine

// The likes tier's icon. Without its fields set it uses the animator and image of its own object.
class TierIcon : public engine::Component {
public:
    ENGINE_TYPE(TierIcon, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    // The icon's image shows the sprite.
    void Init(engine::Sprite* sprite);
    // The "pulse" trigger of the icon's animator.
    void AnimationFeedback();

    engine::Ref<engine::Animator> iconAnimator;
    engine::Ref<engine::Image> tierImage;
};

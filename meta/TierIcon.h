#pragma once
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {
class Sprite;
}

// The likes tier's icon on the meter.
class TierIcon : public engine::Component {
public:
    ENGINE_TYPE(TierIcon, engine::Component)
    // The icon's image shows the sprite.
    void Init(engine::Sprite* sprite);
    // Plays the icon's "pulse" animation.
    void AnimationFeedback();
};

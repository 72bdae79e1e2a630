#pragma once
#include "characters/TimedAnimation.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"
#include "minigames/GestureParameters.h"

// A gesture popup of a simple game. It raises onGestureProgress with itself as the gesture advances.
class BaseGesture : public engine::Component {
public:
    ENGINE_TYPE(BaseGesture, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    // The progress of its gesture action, or its total progress without one, from 0 to 1.
    virtual float AnimProgess() const { return progress; }

    // What the hero plays during the gesture.
    TimedAnimation heroAnimation;
    GestureParameters::AnimationProgressType animationProgressType =
        GestureParameters::AnimationProgressType::Global;
    float progress = 0.0f;
};

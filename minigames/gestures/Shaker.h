#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {
class Transform;
}
class BaseGesture;

// Bobs its object along its up direction with a sine of every gesture popup's progress.
class Shaker : public engine::Component {
public:
    ENGINE_TYPE(Shaker, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnCreated() override;
    engine::Routine OnFirstFrame() override;
    void OnEnabled() override;
    void OnDisabled() override;
    // A speed of 0 or below is taken from the gesture's strokes left (1 for 1, else the count less 1); the
    // object then sits at the rest position plus up × amplitude × sin(progress × speed × pi).
    void OnGestureProgress(BaseGesture* gesture);

    float shakeAmplitude = 3.0f;
    // Half-waves of the sine over the whole gesture.
    float shakeSpeed = 0.0f;
    engine::Transform* myTransform = nullptr;
    glm::vec3 startPosition{0.0f};
};

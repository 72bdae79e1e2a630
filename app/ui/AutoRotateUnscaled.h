#pragma once
#include "engine/Component.h"
#include "engine/TypeInfo.h"

// Spins its object about one of its own axes at a speed that ignores the game's time scale.
class AutoRotateUnscaled : public engine::Component {
public:
    ENGINE_TYPE(AutoRotateUnscaled, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnFrame() override;

    enum class rotationAxis { forward = 0, right = 1, up = 2 };
    rotationAxis axis = rotationAxis::forward;
    float speed = 360.0f;  // degrees per second of real time
};

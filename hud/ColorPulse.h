#pragma once
#include <memory>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Graphic;
class Tween;
}  // namespace engine

// Pulses a graphic's colour between its own colour and `pulseColor`, back and forth, until stopped.
class ColorPulse : public KTN::KTNComponent {
public:
    ENGINE_TYPE(ColorPulse, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnDisabled() override;

    // Sets `pulsing` and starts the endless colour loop on the graphic (the flag alone without one).
    void StartPulse();
    // Stops the loop and gives the graphic its colour back.
    void StopPulse();

    engine::Ref<engine::Graphic> graphic;
    engine::Color pulseColor = engine::Color::red;
    // Seconds of game time from one colour to the other.
    float pulseDuration = 0.25f;
    bool pulsing = false;

private:
    std::shared_ptr<engine::Tween> tween;
    engine::Color restColor = engine::Color::white;
};

#pragma once
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class CanvasGroup;
}

// A customer's hearts display; its canvas group's alpha shows or hides the hearts.
class CustomerMoodUI : public KTN::KTNComponent {
public:
    ENGINE_TYPE(CustomerMoodUI, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // Fades the display's alpha from `from` to `to` after `delay` seconds over `fadeTime` seconds (game
    // time).
    engine::Routine SetAlpha(float from, float to, float delay, float fadeTime);

    engine::Ref<engine::CanvasGroup> canvasGroup;
};

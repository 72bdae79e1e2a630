#pragma once
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class CanvasGroup;
}

// Fades its canvas group out while a story is told (`startUiFade`) and back in afterwards
// (`tellStoryFinished`), in real time so a held clock does not hold the fade. Alphas are relative to the
// group's alpha when the component was created.
class TellStoryUIFader : public KTN::KTNComponent {
public:
    ENGINE_TYPE(TellStoryUIFader, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    void FadeOut();
    void FadeIn();
    // From `from` to `to` (both times originalAlpha) over fadeDuration real milliseconds.
    engine::Routine Fade(float from, float to);

    // Real-time milliseconds.
    int fadeDuration = 500;
    bool debug = false;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float originalAlpha = 1.0f;
};

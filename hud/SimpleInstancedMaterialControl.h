#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

// Per-renderer tint, emission, highlight and blink requests of a game object. This form applies tints and
// visibility to its sprite renderer and records every request, in order, for the effects to play.
class SimpleInstancedMaterialControl : public KTN::KTNComponent {
public:
    ENGINE_TYPE(SimpleInstancedMaterialControl, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // Durations are milliseconds of game time (they halt at time scale 0).
    // The hover highlight: the emission from 0 up to the value (and, out, from the value down to 0) over
    // the duration; the game parameters' highlight emission and fade speed without arguments. A fade-in
    // holds the highlight: an emission blink underneath writes nothing until the fade-out.
    void FadeInEmission();
    void FadeOutEmission();
    virtual void FadeInEmission(float emissionValue, int fadeDuration);
    virtual void FadeOutEmission(float emissionValue, int fadeDuration);
    // Tint blinks with the game parameters' error and flick colours, counts and durations.
    virtual void ErrorBlink();
    virtual void FlickBlink();
    // The endless emission blink of hints and selections, until stopped.
    virtual void HighlightBlink();
    // Stops the emission blink; then, unless a fade-in holds the highlight, StopHighlight.
    virtual void StopHighlightBlink();
    // Stops every fade and blink of this control and restores the default emission and tint.
    void StopHighlight();
    // Tint blinks between white and the colour; a running tint blink goes on.
    void BlinkTint(engine::Color color, int numberOfBlinks, int blinkDuration);
    // Emission blinks between 0 and the value, replacing a running emission blink.
    void BlinkEmission(float emissionValue, int numberOfBlinks, int blinkDuration);
    // The emission strength, written to the renderer's "_Emission".
    void SetEmission(float value);
    void ResetValues();
    void SetDefaultTintAndApply(engine::Color color);
    void SetTint(engine::Color color);
    void ShowObject() { SetObjectVisibility(true); }
    void SetObjectVisibility(bool visible);
    // The renderer's sprite; none without a renderer.
    engine::Sprite* GetSprite() const;
    // The sprite renderer given in the scene, else the one on this object.
    engine::SpriteRenderer* GetSpriteRenderer() const;
    // Re-reads the renderer's material data after its sprite changed.
    void UpdateData() { Record("UpdateData"); }
    void CheckForMaterialsToControl() { Record("CheckForMaterialsToControl"); }

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Color tint = engine::Color::white;
    engine::Color defaultTint = engine::Color::white;
    float emission = 0.0f;
    float defaultEmission = 0.0f;
    // A fade-in holds the highlight.
    bool overrideBlinking = false;
    // Every request received, by operation name.
    std::vector<std::string> requests;

private:
    void Record(std::string request) { requests.push_back(std::move(request)); }
    void FadeEmission(float from, float to, int fadeDuration);
    void ApplyTint(engine::Color color);
    engine::Routine FadeRoutine(float from, float to, float seconds);
    // `apply` receives the way from the start value (0) to the end value (1) and back, in each blink.
    static engine::Routine BlinkRoutine(int numberOfBlinks, float seconds, std::function<void(float)> apply);
    engine::RoutineHandle co_fadeEmission;
    engine::RoutineHandle co_blinkEmission;
};

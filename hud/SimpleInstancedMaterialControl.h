#pragma once
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Object.h"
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

    void FadeInEmission() { Record("FadeInEmission"); }
    void FadeOutEmission() { Record("FadeOutEmission"); }
    void ErrorBlink() { Record("ErrorBlink"); }
    void FlickBlink() { Record("FlickBlink"); }
    void HighlightBlink() { Record("HighlightBlink"); }
    void StopHighlightBlink() { Record("StopHighlightBlink"); }
    // Blink duration in milliseconds.
    void BlinkTint(engine::Color color, int numberOfBlinks, int blinkDuration);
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
    engine::Color defaultTint = engine::Color::white;
    // Every request received, by operation name.
    std::vector<std::string> requests;

private:
    void Record(std::string request) { requests.push_back(std::move(request)); }
};

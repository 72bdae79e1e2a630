#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Renderer;
class Sprite;
class SpriteRenderer;
}  // namespace engine
class LevelBalancing;
class LevelComposition;

// A game object's own look over a shared material: a tint ("_Color"), an emission strength ("_Emission")
// with fades and blinks, hiding by alpha, and a one-time highlight at the start of a shift in one level.
// Every change goes into one per-renderer property block that is sent to the renderer at once; the material
// itself is never copied. Durations are milliseconds of game time (they halt at time scale 0). Each
// request received is also recorded by operation name, in order, for the callers' checks.
class SimpleInstancedMaterialControl : public KTN::KTNComponent {
public:
    ENGINE_TYPE(SimpleInstancedMaterialControl, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // Takes the renderer and its sprite's texture; with a sprite renderer that has no sprite yet it stops
    // there. Otherwise it listens to `startOfShift` for the start-of-shift highlight.
    void OnCreated() override;

    // "highlight_key_": the prefix of the stored flag of the start-of-shift highlight.
    static constexpr const char* HighlightPrefsKey = "highlight_key_";

    // `rend`, found on this object when unset.
    engine::Renderer* GetRenderer() const;
    // `rend` when it is a sprite renderer (the one given in `spriteRenderer` first), else none.
    engine::SpriteRenderer* GetSpriteRenderer() const;
    engine::Sprite* GetSprite() const;

    void SetTint(engine::Color color);
    void SetEmission(float value);
    // Both values, sent once.
    void SetEmissionAndTint(float value, engine::Color color);
    virtual void SetDefaultTintAndApply(engine::Color color);
    void SetDefaultemissionAndApply(float value);
    void ResetValues();
    // Stops every fade and blink of this control (the delayed stop of the start highlight too) and
    // restores the default emission and tint.
    void StopHighlight();
    // The current tint's colour at alpha 1 or 0.
    virtual void ShowObject();
    void HideObject();
    virtual void SetObjectVisibility(bool visible);

    // The hover highlight: the emission from 0 up to the value (and, out, from the value down to 0) over
    // the duration; the game parameters' highlight emission and fade speed without arguments. A fade-in
    // holds the highlight: an emission blink underneath writes nothing until the fade-out. On an inactive
    // object the end value is set at once.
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
    // Tint blinks between white and the colour; a running tint blink goes on. Nothing on an inactive object.
    void BlinkTint(engine::Color color, int numberOfBlinks, int blinkDuration);
    // Emission blinks between 0 and the value, replacing a running emission blink. Nothing on an inactive
    // object.
    void BlinkEmission(float emissionValue, int numberOfBlinks, int blinkDuration);
    // After a sprite change: an empty block holding the new sprite's texture, sent with the next change.
    void UpdateData();
    virtual void CheckForMaterialsToControl();
    // Sends the block to the renderer (with the current sprite's texture when it holds one); nothing
    // without a renderer.
    void SendMaterialProperties();
    // The start-of-shift highlight: once per profile and object name, only in `highlightBalancing`; it
    // stops after 2.5 s.
    void HighLight(LevelComposition* composition);

    static int TintPropertyID();
    static int EmissionPropertyID();
    static int MainTexPropertyID();

    mutable engine::Ref<engine::Renderer> rend;
    mutable engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Color tint = engine::Color::white;
    engine::Color defaultTint = engine::Color::white;
    float emission = 0.0f;
    float defaultEmission = 0.0f;
    engine::PropertyBlock props;
    // A fade-in holds the highlight.
    bool overrideBlinking = false;
    engine::Ref<LevelBalancing> highlightBalancing;
    // Every request received, by operation name.
    std::vector<std::string> requests;

protected:
    void Record(std::string request) { requests.push_back(std::move(request)); }

private:
    void FadeEmission(float from, float to, int fadeDuration);
    void ApplyTint(engine::Color color);
    void ApplyEmission(float value);
    engine::Routine FadeRoutine(float from, float to, float seconds);
    engine::Routine StopBlink();
    // `apply` receives the way from the start value (0) to the end value (1) and back, in each blink.
    static engine::Routine BlinkRoutine(int numberOfBlinks, float seconds, std::function<void(float)> apply);
    engine::RoutineHandle co_fadeEmission;
    engine::RoutineHandle co_blinkEmission;
};

// The same control for an object made of parts: each operation acts on itself, then on the controls of its
// children (found when enabled while `autoFindControls`), skipping destroyed and inactive ones. Flicks act on
// itself only.
class MultipleInstancedMaterialControl : public SimpleInstancedMaterialControl {
public:
    ENGINE_TYPE(MultipleInstancedMaterialControl, SimpleInstancedMaterialControl)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;

    void SetObjectVisibility(bool visible) override;
    void ShowObject() override;
    void SetDefaultTintAndApply(engine::Color color) override;
    void FadeInEmission(float emissionValue, int fadeDuration) override;
    void FadeOutEmission(float emissionValue, int fadeDuration) override;
    void ErrorBlink() override;
    void HighlightBlink() override;
    void StopHighlightBlink() override;
    // Every control on this object and below, inactive ones included, except itself; none with fewer
    // than two found.
    void CheckForMaterialsToControl() override;
    using SimpleInstancedMaterialControl::FadeInEmission;
    using SimpleInstancedMaterialControl::FadeOutEmission;

    bool autoFindControls = true;
    std::vector<engine::Ref<SimpleInstancedMaterialControl>> controlled;

private:
    template <class Operation>
    void OnAll(Operation operation);
    bool applyingToAll = false;
};

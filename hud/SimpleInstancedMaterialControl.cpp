/*
 * Drives a renderer's emission and tint through time-based routines. Requests are logged by name,
 * then either write a value directly or start a fade or blink routine that writes one every frame
 * through SetEmission or ApplyTint. Emission has two possible writers, the fade and the blink, and
 * overrideBlinking decides whether the blink may write. Tint blinks run apart from both and keep
 * no handle, so StopHighlight is what ends them early.
 */
#include "hud/SimpleInstancedMaterialControl.h"

#include <algorithm>

#include "app/data/GameParameters.h"
#include "engine/FieldVisitor.h"
#include "engine/Material.h"
#include "engine/Renderer.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

namespace {
// A game parameters' value, or the default without parameters.
template <class T>
T FromParameters(T GameParameters::*field, T fallback) {
    const GameParameters* game = GameParameters::Instance();
    return game ? game->*field : fallback;
}
// Linear in all four channels, alpha included: f 0 gives `from`, f 1 gives `to`, and f is not
// clamped here.
engine::Color Blend(engine::Color from, engine::Color to, float f) {
    return {from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f, from.b + (to.b - from.b) * f,
            from.a + (to.a - from.a) * f};
}
}  // namespace

void SimpleInstancedMaterialControl::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("spriteRenderer", spriteRenderer);
}

// Goes through the virtual overload, so a subclass that overrides it also receives this call, and
// the request is logged there once.
void SimpleInstancedMaterialControl::FadeInEmission() {
    FadeInEmission(FromParameters(&GameParameters::materialHighlightEmission, 0.5f),
                   FromParameters(&GameParameters::materialHighlightFadeSpeed, 100));
}

void SimpleInstancedMaterialControl::FadeOutEmission() {
    FadeOutEmission(FromParameters(&GameParameters::materialHighlightEmission, 0.5f),
                    FromParameters(&GameParameters::materialHighlightFadeSpeed, 100));
}

void SimpleInstancedMaterialControl::FadeInEmission(float emissionValue, int fadeDuration) {
    Record("FadeInEmission");
    // Set before the fade starts, so a running emission blink stops writing at once and cannot
    // fight the fade. The flag stays set after the fade has ended, which is what holds the
    // highlight.
    overrideBlinking = true;
    FadeEmission(0.0f, emissionValue, fadeDuration);
}

void SimpleInstancedMaterialControl::FadeOutEmission(float emissionValue, int fadeDuration) {
    Record("FadeOutEmission");
    overrideBlinking = false;
    FadeEmission(emissionValue, 0.0f, fadeDuration);
}

void SimpleInstancedMaterialControl::FadeEmission(float from, float to, int fadeDuration) {
    // An inactive object takes the end value at once: no routine can run on it.
    if (!GetSceneObject()->ActiveInHierarchy()) {
        SetEmission(to);
        return;
    }
    // Only one fade may run, or two routines would write different emissions in the same frame. A
    // negative duration is raised to 0, and milliseconds become seconds: 100 gives 0.1.
    StopRoutine(co_fadeEmission);
    co_fadeEmission = StartRoutine(FadeRoutine(from, to, std::max(fadeDuration, 0) / 1000.0f));
}

// Progress comes from the clock and not from a frame count, so the fade takes the same time at any
// frame rate. From 0 to 0.5 over 0.1 s, the emission at 0.04 s is 0.2.
engine::Routine SimpleInstancedMaterialControl::FadeRoutine(float from, float to, float seconds) {
    const double start = engine::Time::TimeSinceStart();
    for (;;) {
        const auto t = static_cast<float>(engine::Time::TimeSinceStart() - start);
        // Tested before the division below, so a duration of 0 leaves the loop at once and never
        // divides by zero.
        if (t >= seconds) break;
        SetEmission(from + (to - from) * (t / seconds));
        co_await engine::WaitForNextFrame{};
    }
    // The last frame rarely lands exactly on the end, so the end value is written outright.
    SetEmission(to);
}

void SimpleInstancedMaterialControl::ErrorBlink() {
    Record("ErrorBlink");
    const GameParameters* game = GameParameters::Instance();
    // There is no fallback colour or count: without game parameters the request is only logged.
    // With them, BlinkTint adds its own entry, so one call leaves two in the log.
    if (game != nullptr)
        BlinkTint(game->materialErrorBlinkColor, game->materialErrorNumberOfBlinks,
                  game->materialErrorOneBlinkDuration);
}

void SimpleInstancedMaterialControl::FlickBlink() {
    Record("FlickBlink");
    const GameParameters* game = GameParameters::Instance();
    if (game != nullptr)
        BlinkTint(game->materialFlickColor, game->materialFlickNumberOfBlinks,
                  game->materialFlickBlinkDuration);
}

void SimpleInstancedMaterialControl::HighlightBlink() {
    Record("HighlightBlink");
    // A million blinks: endless until stopped.
    BlinkEmission(FromParameters(&GameParameters::materialHighlightEmission, 0.5f), 1000000,
                  FromParameters(&GameParameters::materialHighlightOneBlinkDuration, 500));
}

void SimpleInstancedMaterialControl::StopHighlightBlink() {
    Record("StopHighlightBlink");
    StopRoutine(co_blinkEmission);
    // StopHighlight would also end the fade and reset the emission, wiping out a highlight that a
    // fade-in still holds. In that case only the blink stops.
    if (!overrideBlinking) StopHighlight();
}

void SimpleInstancedMaterialControl::StopHighlight() {
    // Routines are stopped before the values are reset, so none of them can overwrite the defaults
    // afterwards.
    StopAllRoutines();
    overrideBlinking = false;
    ResetValues();
}

void SimpleInstancedMaterialControl::ResetValues() {
    SetEmission(defaultEmission);
    ApplyTint(defaultTint);
}

void SimpleInstancedMaterialControl::BlinkTint(engine::Color color, int numberOfBlinks, int blinkDuration) {
    Record("BlinkTint");
    // An inactive object drops the blink instead of queuing it, and activating the object later
    // does not bring it back.
    if (!GetSceneObject()->ActiveInHierarchy()) return;
    StartRoutine(BlinkRoutine(numberOfBlinks, blinkDuration / 1000.0f,
                              [this, color](float f) { ApplyTint(Blend(engine::Color::white, color, f)); }));
}

void SimpleInstancedMaterialControl::BlinkEmission(float emissionValue, int numberOfBlinks,
                                                   int blinkDuration) {
    if (!GetSceneObject()->ActiveInHierarchy()) return;
    // Unlike tint blinks, a new emission blink replaces the running one, because both would write
    // the same value.
    StopRoutine(co_blinkEmission);
    co_blinkEmission =
        StartRoutine(BlinkRoutine(numberOfBlinks, blinkDuration / 1000.0f, [this, emissionValue](float f) {
            // Under a fade-in the blink keeps its timing but leaves the emission alone.
            if (!overrideBlinking) SetEmission(emissionValue * f);
        }));
}

// Each blink is a rising and a falling half of equal length. With 0.5 s a blink, each half lasts
// 0.25 s, so 0.1 s into the rise `apply` gets 0.4 and 0.1 s into the fall it gets 0.6. A count of
// 0 or less never calls it.
engine::Routine SimpleInstancedMaterialControl::BlinkRoutine(int numberOfBlinks, float seconds,
                                                             std::function<void(float)> apply) {
    const float half = seconds * 0.5f;
    for (int blink = 0; blink < numberOfBlinks; ++blink) {
        for (const bool rising : {true, false}) {
            const double start = engine::Time::TimeSinceStart();
            for (;;) {
                const auto t = static_cast<float>(engine::Time::TimeSinceStart() - start);
                if (t >= half) break;
                const float f = std::clamp(half > 0.0f ? t / half : 1.0f, 0.0f, 1.0f);
                apply(rising ? f : 1.0f - f);
                co_await engine::WaitForNextFrame{};
            }
        }
    }
}

void SimpleInstancedMaterialControl::SetEmission(float value) {
    // Stored even when no renderer is found, so the field tells the value last asked for. An
    // object without a sprite renderer falls back to its general renderer.
    emission = value;
    engine::Renderer* renderer = GetSpriteRenderer();
    if (renderer == nullptr) renderer = GetComponent<engine::Renderer>();
    if (renderer == nullptr) return;
    static const int emissionId = engine::Material::PropertyToId("_Emission");
    renderer->SetPropertyFloat(emissionId, value);
}

void SimpleInstancedMaterialControl::SetDefaultTintAndApply(engine::Color color) {
    Record("SetDefaultTintAndApply");
    // Becomes the tint that ResetValues returns to, whereas SetTint lasts only until the next
    // reset or tint blink.
    defaultTint = color;
    ApplyTint(color);
}

void SimpleInstancedMaterialControl::SetTint(engine::Color color) {
    Record("SetTint");
    ApplyTint(color);
}

void SimpleInstancedMaterialControl::ApplyTint(engine::Color color) {
    tint = color;
    if (engine::SpriteRenderer* renderer = GetSpriteRenderer()) renderer->color = color;
}

void SimpleInstancedMaterialControl::SetObjectVisibility(bool visible) {
    Record(visible ? "ShowObject" : "HideObject");
    if (engine::SpriteRenderer* renderer = GetSpriteRenderer()) renderer->SetEnabled(visible);
}

engine::Sprite* SimpleInstancedMaterialControl::GetSprite() const {
    engine::SpriteRenderer* renderer = GetSpriteRenderer();
    return renderer ? renderer->sprite.Get() : nullptr;
}

engine::SpriteRenderer* SimpleInstancedMaterialControl::GetSpriteRenderer() const {
    if (engine::SpriteRenderer* renderer = spriteRenderer.Get()) return renderer;
    return GetComponent<engine::SpriteRenderer>();
}

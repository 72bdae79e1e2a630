/*
 * Animates colours in two ways. ColorBlink runs a routine that writes one image each frame, while
 * BasicColorPulse keeps its state in `pulsing` and `t` and advances in OnFrame over a list of
 * graphics. Both count time in half cycles, so a full there-and-back takes 2 units.
 */
#include "app/ui/ColorPulse.h"

#include "app/ui/PulseMath.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Tween.h"

void ColorBlink::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("playOnAwake", playOnAwake);
    visitor.Field("blinkCount", blinkCount);
    visitor.Field("colorTo", colorTo);
    visitor.Field("speed", speed);
}

void ColorBlink::OnCreated() {
    img = GetComponent<engine::Image>();
    // Read before the blink starts, since this is the colour every blink mixes from and returns
    // to.
    if (const engine::Image* image = img.Get()) colorFrom = image->color;
    if (playOnAwake) StartBlink();
}

void ColorBlink::StartBlink() {
    StartRoutine(Blink());
}

void ColorBlink::StopBlink() {
    // A stopped routine never reaches its own final restore, so the colour is put back here.
    if (engine::Image* image = img.Get()) image->color = colorFrom;
    StopAllRoutines();
}

engine::Routine ColorBlink::Blink() {
    float progress = 0.0f;
    // With 3 blinks at speed 1 the loop ends once `progress` reaches 6, after about six seconds.
    while (progress < static_cast<float>(blinkCount) * 2.0f) {
        progress += engine::Time::DeltaTime() * speed;
        if (engine::Image* image = img.Get())
            image->color = PulseMath::Blend(colorFrom, colorTo, PulseMath::PingPong(progress));
        co_await engine::WaitForNextFrame{};
    }
    if (engine::Image* image = img.Get()) image->color = colorFrom;
}

template <class G>
BasicColorPulse<G>::BasicColorPulse() : pulseCurve(PulseMath::Linear()) {}

template <class G>
void BasicColorPulse<G>::Describe(engine::FieldVisitor& visitor) {
    engine::Component::Describe(visitor);
    visitor.Field("playOnEnable", playOnEnable);
    visitor.Field("playDelayed", playDelayed);
    visitor.Field("alphaOnly", alphaOnly);
    visitor.Field("fromColor", fromColor);
    visitor.Field("toColor", toColor);
    visitor.Field("pulseCount", pulseCount);
    visitor.Field("infinitePulse", infinitePulse);
    visitor.Field("speed", speed);
    visitor.Field("delay", delay);
    visitor.Field("images", images);
    visitor.Field("pulseCurve", pulseCurve);
}

template <class G>
void BasicColorPulse<G>::OnEnabled() {
    if (playOnEnable) StartPulse();
    // StartPulse ignores this later call if a pulse still runs: by default 3 pulses last 6 seconds
    // and the delay is 1.
    if (playDelayed) this->InvokeAfter([this] { StartPulse(); }, delay);
}

template <class G>
void BasicColorPulse<G>::StartPulse() {
    if (pulsing) return;
    pulsing = true;
    SetColor(fromColor);
    t = 0.0f;
}

template <class G>
void BasicColorPulse<G>::OnFrame() {
    if (!pulsing) return;
    t += engine::Time::DeltaTime() * speed;
    SetColor(PulseMath::Blend(fromColor, toColor, pulseCurve.Evaluate(PulseMath::PingPong(t))));
    if (!infinitePulse && t >= static_cast<float>(pulseCount) * 2.0f) {
        pulsing = false;
        // The last step usually overshoots the end, so the exact start colour is written over the
        // blend.
        SetColor(fromColor);
    }
}

template <class G>
void BasicColorPulse<G>::StopPulse(bool fade) {
    if (!pulsing) return;
    // Cleared before the fade, or OnFrame would go on overwriting the tween's colours.
    pulsing = false;
    if (fade)
        TweenColor(fromColor, 0.3f);
    else
        SetColor(fromColor);
}

template <class G>
void BasicColorPulse<G>::SetColor(const engine::Color& color) {
    for (const engine::Ref<G>& ref : images) {
        G* image = ref.Get();
        if (image == nullptr) continue;
        if (alphaOnly)
            image->color.a = color.a;
        else
            image->color = color;
    }
}

template <class G>
void BasicColorPulse<G>::TweenColor(const engine::Color& color, float time) {
    for (const engine::Ref<G>& image : images)
        if (image) engine::Tweens::ColorTo(image.Get(), color, time);
}

// The template bodies live in this source file, so a further graphic type needs its own
// instantiation here to link.
template class BasicColorPulse<engine::Image>;
template class BasicColorPulse<engine::RawImage>;

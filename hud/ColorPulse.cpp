/*
 * Runs an endless colour tween on a graphic and puts the recorded colour back when it is stopped
 * or the component is disabled.
 */
#include "hud/ColorPulse.h"

#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Tween.h"

void ColorPulse::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("graphic", graphic);
    visitor.Field("pulseColor", pulseColor);
    visitor.Field("pulseDuration", pulseDuration);
}

void ColorPulse::OnDisabled() {
    StopPulse();
}

void ColorPulse::StartPulse() {
    // A second start during a pulse would record a half-blended colour as the one to restore.
    if (pulsing) return;
    pulsing = true;
    engine::Graphic* target = graphic.Get();
    if (target == nullptr) return;
    restColor = target->color;
    tween = engine::Tweens::ColorTo(target, pulseColor, pulseDuration);
    tween->SetLoops(-1, engine::LoopType::Yoyo).SetEase(engine::Ease::InOutSine);
}

void ColorPulse::StopPulse() {
    if (!pulsing) return;
    pulsing = false;
    // The tween is killed before the colour is restored, so it cannot write over it.
    if (tween) tween->Kill();
    tween.reset();
    if (engine::Graphic* target = graphic.Get()) target->color = restColor;
}

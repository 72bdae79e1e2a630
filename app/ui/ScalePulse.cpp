/*
 * Animates interface elements in three ways: Pulse starts two scale tweens per round and waits
 * them out, ScalePulse writes the scale itself frame by frame, and the blinker queues alpha fades
 * in a sequence. Pulse starts a new routine for each round, with count as the shared budget, while
 * ScalePulse runs its rounds in one loop.
 */
#include "app/ui/ScalePulse.h"

#include <glm/vec3.hpp>

#include "app/ui/PulseMath.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

void Pulse::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("go", go);
    visitor.Field("speed", speed);
    visitor.Field("scaleTo", scaleTo);
    visitor.Field("repeat", repeat);
    visitor.Field("startOnEnable", startOnEnable);
}

void Pulse::OnEnabled() {
    if (startOnEnable) StartPulse();
}

void Pulse::OnDisabled() {
    StopAllRoutines();
}

void Pulse::StartPulse() {
    StartRoutine(PulseRoutine());
}

engine::Routine Pulse::PulseRoutine() {
    // With repeat 3, rounds begin at count 0, 1, 2 and 3, and the fifth start returns here.
    // Overlapping starts draw on the same count.
    if (count > repeat) co_return;
    ++count;
    const float half = speed * 0.5f;
    if (engine::SceneObject* target = go.Get())
        engine::Tweens::ScaleTo(target->GetTransform(), glm::vec3(scaleTo), half)
            ->SetEase(engine::Ease::InOutSine);
    co_await engine::WaitForSeconds{half};
    // Looked up again, as the target may have gone during the wait; the timing and the count go on
    // without it.
    if (engine::SceneObject* target = go.Get())
        engine::Tweens::ScaleTo(target->GetTransform(), glm::vec3(1.0f), half)
            ->SetEase(engine::Ease::InOutSine);
    co_await engine::WaitForSeconds{half};
    StartPulse();
}

ScalePulse::ScalePulse() : scaleCurve(PulseMath::Linear()) {}

void ScalePulse::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("playOnAwake", playOnAwake);
    visitor.Field("pulseCount", pulseCount);
    visitor.Field("pulseTo", pulseTo);
    visitor.Field("speed", speed);
    visitor.Field("scaleCurve", scaleCurve);
}

// A set tr also marks the scale as taken: PulseRoutine calls this only while tr is empty, as when
// a pulse begins before OnCreated.
void ScalePulse::TakeScale() {
    tr = GetComponent<engine::RectTransform>();
    const glm::vec3 scale = GetTransform()->localScale;
    pulseFrom = {scale.x, scale.y};
}

void ScalePulse::OnCreated() {
    TakeScale();
    if (playOnAwake) StartPulse();
}

void ScalePulse::StartPulse() {
    if (GetSceneObject()->ActiveInHierarchy()) StartRoutine(PulseRoutine());
}

void ScalePulse::StopPulse() {
    // Reset here because a stopped routine does not reach its own last line.
    GetTransform()->localScale = glm::vec3(pulseFrom, 0.0f);
    StopAllRoutines();
}

engine::Routine ScalePulse::PulseRoutine() {
    if (!tr) TakeScale();
    float t = 0.0f;
    while (t < static_cast<float>(pulseCount) * 2.0f) {
        t += engine::Time::DeltaTime() * speed;
        // One pulse takes 2 units of t. From 1 to 1.2 with the linear curve, t = 0.5 gives 1.1, t
        // = 1 gives 1.2 and t = 1.5 gives 1.1 again.
        const float f = scaleCurve.Evaluate(PulseMath::PingPong(t));
        GetTransform()->localScale = glm::vec3(pulseFrom + (pulseTo - pulseFrom) * f, 0.0f);
        co_await engine::WaitForNextFrame{};
    }
    // The last step can overshoot the end, as with t = 6.1 for 3 pulses, so the exact scale is set
    // here.
    GetTransform()->localScale = glm::vec3(pulseFrom, 0.0f);
}

namespace {

// Fades the element of `rt` through `values` in turn, each over `seconds`.
void FadeChain(engine::RectTransform* rt, float seconds, const float (&values)[6]) {
    engine::Graphic* element = rt ? rt->GetComponent<engine::Graphic>() : nullptr;
    if (element == nullptr) return;
    auto chain = engine::Tweens::NewSequence();
    for (float value : values) chain->Append(engine::Tweens::FadeTo(element, value, seconds));
}

}  // namespace

void StaticTweenUIBlinker::Effect(engine::RectTransform* rt, float effectSpeed, float startValue) {
    Effect(rt, effectSpeed, startValue, startValue == 0.0f ? 1.0f : 0.0f);
}

void StaticTweenUIBlinker::Effect(engine::RectTransform* rt, float effectSpeed, float startValue,
                                  float endValue) {
    // The first fade only brings the element to startValue, so it shows no change when the alpha
    // is already there. At 0.2 seconds each, the chain takes 1.2 seconds.
    FadeChain(rt, effectSpeed, {startValue, endValue, startValue, endValue, startValue, endValue});
}

void StaticTweenUIBlinker::EffectPingPong(engine::RectTransform* rt, float effectSpeed, float startValue,
                                          float endValue) {
    FadeChain(rt, effectSpeed, {endValue, startValue, endValue, startValue, endValue, startValue});
}

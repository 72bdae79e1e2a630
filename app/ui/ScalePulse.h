#pragma once
#include <glm/vec2.hpp>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {
class RectTransform;
class SceneObject;
}  // namespace engine

// Scales `go` to `scaleTo` and back (ease in-out sine, each way `speed` x 0.5 s), `repeat` + 1 times in a row
// over the component's whole life: `count` is never reset, so later starts do nothing.
class Pulse : public engine::Component {
public:
    ENGINE_TYPE(Pulse, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    // Starts with `startOnEnable`.
    void OnEnabled() override;
    // Its routines stop (a running scale tween completes on its own).
    void OnDisabled() override;

    void StartPulse();

    engine::Ref<engine::SceneObject> go;
    float speed = 0.0f;
    float scaleTo = 1.0f;
    int repeat = 3;
    bool startOnEnable = false;
    int count = 0;

private:
    engine::Routine PulseRoutine();
};

// Pulses the local scale of its rect transform from its scale at creation to `pulseTo` and back, shaped
// by `scaleCurve`, `pulseCount` times, each pulse 2 / `speed` seconds of game time.
class ScalePulse : public engine::Component {
public:
    ENGINE_TYPE(ScalePulse, engine::Component)
    ScalePulse();
    void Describe(engine::FieldVisitor& visitor) override;
    // Takes the rect transform and its scale; pulses with `playOnAwake`.
    void OnCreated() override;

    // The x of `pulseTo`; setting it sets both x and y.
    float PulseTo() const { return pulseTo.x; }
    void PulseTo(float value) { pulseTo = {value, value}; }
    float Speed() const { return speed; }
    void Speed(float value) { speed = value; }
    // Starts a pulse (beside one that runs) while the object is active.
    void StartPulse();
    // Back to the stored scale; every pulse stops.
    void StopPulse();

    bool playOnAwake = false;
    int pulseCount = 3;
    glm::vec2 pulseTo{1.0f, 1.0f};
    float speed = 1.0f;
    engine::AnimationCurve scaleCurve;
    glm::vec2 pulseFrom{1.0f, 1.0f};
    engine::Ref<engine::RectTransform> tr;

private:
    engine::Routine PulseRoutine();
    void TakeScale();
};

// Alpha blinks of the interface element on a rect transform: six alpha tweens in a chain, each over
// `effectSpeed` seconds and started when the previous one completes.
struct StaticTweenUIBlinker {
    // The other value is 1 when `startValue` is 0, else 0.
    static void Effect(engine::RectTransform* rt, float effectSpeed, float startValue);
    // To start, end, start, end, start, end: it ends at `endValue`.
    static void Effect(engine::RectTransform* rt, float effectSpeed, float startValue, float endValue);
    // To end, start, end, start, end, start: it ends at `startValue`.
    static void EffectPingPong(engine::RectTransform* rt, float effectSpeed, float startValue,
                               float endValue);
};

#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/Color.h"

namespace engine {

class Object;
class Transform;
class RectTransform;
class SpriteRenderer;
class Graphic;
class CanvasGroup;
struct Lifetime;

// How a tween's progress maps onto its values.
enum class Ease { Linear, InOutQuad, InOutSine, OutBack, InBack, OutQuad };
// The eased value of a progress t in 0..1 (exactly 0 at 0 and 1 at 1).
float EaseValue(Ease ease, float t);

// Restart: every loop runs from the start value; Yoyo: every other loop runs back.
enum class LoopType { Restart, Yoyo };

// A value changing over time towards an end value, stepped once a frame in the animation phase. Its first
// step is in the first animation phase that begins after it was made (one made in a completion callback
// starts next frame); the start value is read at the first step after the delay; the last step writes
// the end value exactly, then the completion callback runs once. A tween whose target has been destroyed
// is dropped without writing or calling back. Stopping routines stops no tween.
class Tween {
public:
    virtual ~Tween();
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    Tween& SetDelay(float seconds);
    Tween& SetEase(Ease value);
    // `count` loops (-1: endless).
    Tween& SetLoops(int count, LoopType type = LoopType::Restart);
    // Unscaled time runs while time scale is 0.
    Tween& SetUpdate(bool unscaledTime);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnComplete(std::function<void()> callback);

    // Stops the tween; with `complete`, first writes its end value and runs its completion.
    void Kill(bool complete = false);
    // Neither killed nor complete.
    bool IsActive() const { return !killed && !completed; }
    bool IsComplete() const { return completed; }
    float Duration() const { return duration; }
    // The object the tween writes to (for a value tween: its owner).
    Object* Target() const;

protected:
    Tween(Object* target, float duration);
    // Reads the start value.
    virtual void Begin() {}
    // Writes the value at eased progress `eased` (0 start, 1 end; eases may overshoot).
    virtual void Apply(float /*eased*/) {}
    // Shows the tween `local` seconds into its current loop.
    virtual void Render(float eased, float local);

private:
    friend class TweenSystem;
    friend class TweenSequence;
    // Shows the tween `elapsed` seconds after its first step; false once it is over (complete or dropped).
    bool Seek(float elapsed);
    float TotalLength() const;

    Object* target = nullptr;
    std::shared_ptr<Lifetime> targetLife;
    float duration = 0.0f;
    float delay = 0.0f;
    Ease ease = Ease::OutQuad;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    bool unscaled = false;

    // What every step reads, on the first cache lines; the callbacks after it.
    float elapsed = 0.0f;
    bool begun = false;
    bool killed = false;
    bool killing = false;
    bool completed = false;
    bool inSequence = false;

    std::function<void()> onUpdate;
    std::function<void()> onComplete;
};

using TweenHandle = std::shared_ptr<Tween>;

// Tweens played one after the other (Append), with waits and callbacks between them, or beside the one
// before (Join). A sequence plays once; its tweens keep their own delays, eases and loops.
class TweenSequence : public Tween {
public:
    TweenSequence();
    TweenSequence& Append(const TweenHandle& tween);
    TweenSequence& Join(const TweenHandle& tween);
    TweenSequence& AppendInterval(float seconds);
    TweenSequence& AppendCallback(std::function<void()> callback);

protected:
    void Render(float eased, float local) override;

private:
    struct Entry {
        TweenHandle tween;  // none for a callback
        float at;
        std::function<void()> callback;
        bool called = false;
    };
    std::vector<Entry> entries;
    float lastStart = 0.0f;
};

// Making and stopping tweens. Each tween is registered with the current runtime when made.
namespace Tweens {
TweenHandle MoveTo(Transform* target, glm::vec3 to, float duration);
TweenHandle LocalMoveTo(Transform* target, glm::vec3 to, float duration);
TweenHandle AnchorPosTo(RectTransform* target, glm::vec2 to, float duration);
TweenHandle AnchorPosXTo(RectTransform* target, float to, float duration);
TweenHandle AnchorPosYTo(RectTransform* target, float to, float duration);
// Rotations to Euler angles in degrees, the shortest way round.
TweenHandle RotateTo(Transform* target, glm::vec3 eulerDegrees, float duration);
TweenHandle LocalRotateTo(Transform* target, glm::vec3 eulerDegrees, float duration);
TweenHandle ScaleTo(Transform* target, glm::vec3 to, float duration);
TweenHandle ColorTo(SpriteRenderer* target, Color to, float duration);
TweenHandle FadeTo(SpriteRenderer* target, float alpha, float duration);
TweenHandle ColorTo(Graphic* target, Color to, float duration);
TweenHandle FadeTo(Graphic* target, float alpha, float duration);
TweenHandle FadeTo(CanvasGroup* target, float alpha, float duration);
// A float from `from` to `to`, handed to `step` at every step; `owner` is the tween's target.
TweenHandle Value(Object* owner, float from, float to, float duration, std::function<void(float)> step);
std::shared_ptr<TweenSequence> NewSequence();

// Kill every tween (of the target); answers how many were killed.
int KillAll(bool complete = false);
int KillTarget(const Object* target, bool complete = false);
// Tweens of the current runtime not yet over.
int ActiveCount();
}  // namespace Tweens

}  // namespace engine

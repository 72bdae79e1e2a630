/*
 * Makes tweens, steps them over time and writes their values into transforms, colours, canvas
 * groups or a callback. The functions in Tweens hand each new tween to the TweenSystem of the
 * current runtime, whose Step adds the frame time to its elapsed time and calls Seek. Seek turns
 * that absolute time into a loop and an eased fraction, then goes through Render to the Apply of
 * the concrete kind. A TweenSequence overrides Render to call Seek on the tweens it holds, so
 * those are no longer stepped by the system. Tweens that end are only flagged and counted in
 * `leavings`; the next Step that sees the count changed removes them from its list.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>

#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Object.h"
#include "engine/PerRuntime.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/Transform.h"

namespace engine {

namespace {
// The same slack as the routine waits: frame times are sums of floats.
constexpr float kSlack = 1e-6f;

// Counts tweens that stop being stepped (killed, dropped, complete, taken into a sequence), in any runtime:
// a step that saw none since the last one has no tween to drop from its list.
uint64_t leavings = 0;

// The factor may lie outside 0..1 under the back eases, and the result then runs past the ends:
// from 0 to 10 at 1.1 gives 11.
template <class T>
T Mix(const T& from, const T& to, float e) {
    return from * (1.0f - e) + to * e;  // exact at 0 and at 1
}
}  // namespace

// The ends are answered before any formula, so rounding cannot keep a tween from its exact start
// or end. Between them InOutQuad gives 0.125 at 0.25 and 0.875 at 0.75, while OutBack is already
// about 1.088 at 0.5 and InBack about -0.088 there.
float EaseValue(Ease ease, float t) {
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    constexpr float c1 = 1.70158f;
    constexpr float c3 = c1 + 1.0f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t) / 2.0f;
        case Ease::InOutSine:
            return -(std::cos(3.14159265358979f * t) - 1.0f) / 2.0f;
        case Ease::OutBack:
            return 1.0f + c3 * (t - 1.0f) * (t - 1.0f) * (t - 1.0f) + c1 * (t - 1.0f) * (t - 1.0f);
        case Ease::InBack:
            return c3 * t * t * t - c1 * t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
    }
    return t;
}

// The tweens of one runtime, stepped once a frame in the animation phase. Tweens made during a step wait
// in `made` for the next one.
class TweenSystem {
public:
    static TweenSystem& Current() {
        return PerRuntime<TweenSystem>::Current(
            Runtime::Phase::Animation, [] { return std::make_shared<TweenSystem>(); },
            [](TweenSystem& system, Runtime& runtime) { system.Step(runtime.Time()); });
    }
    static TweenSystem* TryCurrent() { return PerRuntime<TweenSystem>::TryCurrent(); }

    // The list shares ownership, so a tween plays on even if the caller drops the handle.
    void Add(TweenHandle tween) { made.push_back(std::move(tween)); }

    // Kills the active tweens `which` accepts and answers how many. Tweens held by a sequence are
    // passed over, as the sequence drives them. Activity is tested when each tween is reached,
    // because the completion of an earlier one may have ended it; tweens made by such completions
    // are not in the copy and survive.
    template <class F>
    int KillWhere(F&& which, bool complete) {
        int count = 0;
        // Kill may run completions that make or kill tweens: walk copies.
        std::vector<TweenHandle> all = running;
        all.insert(all.end(), made.begin(), made.end());
        for (const TweenHandle& tween : all)
            if (tween->IsActive() && !tween->inSequence && which(*tween)) {
                tween->Kill(complete);
                ++count;
            }
        return count;
    }

    // Tweens still waiting in `made` count too; a sequence counts as one, whatever it holds.
    int ActiveCount() const {
        int count = 0;
        for (const auto* list : {&running, &made})
            for (const TweenHandle& tween : *list)
                if (tween->IsActive() && !tween->inSequence) ++count;
        return count;
    }

private:
    // The list is settled before the loop and trimmed after it, so callbacks that make or kill
    // tweens never shift the entries being walked. The frame's delta is added before Seek, so the
    // first step already shows one frame of progress.
    void Step(const TimeState& clock) {
        running.insert(running.end(), std::make_move_iterator(made.begin()),
                       std::make_move_iterator(made.end()));
        // The moved-from handles are null and must go, since the other walks dereference every
        // handle in `made`.
        made.clear();
        const size_t count = running.size();
        for (size_t i = 0; i < count; ++i) {
            Tween& tween = *running[i];
            if (!tween.IsActive() || tween.inSequence) continue;
            tween.elapsed += tween.unscaled ? clock.unscaledDeltaTime : clock.deltaTime;
            tween.Seek(tween.elapsed);
        }
        // The counter is shared by all runtimes, so a tween ending elsewhere may cost one needless
        // sweep here.
        if (leavings == leavingsSeen) return;
        std::erase_if(running,
                      [](const TweenHandle& tween) { return !tween->IsActive() || tween->inSequence; });
        leavingsSeen = leavings;
    }

    std::vector<TweenHandle> running;
    std::vector<TweenHandle> made;
    uint64_t leavingsSeen = 0;
};

// ---------------------------------------------------------------- tween

Tween::Tween(Object* targetObject, float seconds)
    : target(targetObject),
      targetLife(targetObject ? targetObject->GetLifetime() : nullptr),
      duration(std::max(seconds, 0.0f)) {}

Tween::~Tween() = default;

Tween& Tween::SetDelay(float seconds) {
    delay = std::max(seconds, 0.0f);
    return *this;
}
Tween& Tween::SetEase(Ease value) {
    ease = value;
    return *this;
}
Tween& Tween::SetLoops(int count, LoopType type) {
    // Any negative count becomes -1, endless; 0 becomes 1.
    loops = count < 0 ? -1 : std::max(count, 1);
    loopType = type;
    return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
    unscaled = unscaledTime;
    return *this;
}
Tween& Tween::OnUpdate(std::function<void()> callback) {
    onUpdate = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete = std::move(callback);
    return *this;
}

// Answers null once the object is destroyed, even though the raw pointer is still stored.
Object* Tween::Target() const {
    return targetLife && targetLife->alive ? target : nullptr;
}

// An endless tween counts as one loop here. A delay of 0.5 with 3 loops of 2 seconds gives 6.5.
float Tween::TotalLength() const {
    return delay + duration * static_cast<float>(std::max(loops, 1));
}

void Tween::Kill(bool complete) {
    if (!IsActive() || killing) return;
    killing = true;  // a callback of the last step may kill it again
    // The final Seek must come before `killed` is set, because Seek does nothing on an inactive
    // tween. An endless tween has no last step, so `complete` has no effect on it.
    if (complete && loops >= 0) Seek(TotalLength());
    killed = true;
    ++leavings;
}

void Tween::Render(float eased, float /*local*/) {
    Apply(eased);
}

// Takes an absolute time, not a delta, so Step, Kill and a sequence can all use it, and a long
// frame may jump straight to the end.
bool Tween::Seek(float at) {
    if (!IsActive()) return false;
    // Tested before Begin and Render, because the concrete kinds write through raw pointers. A
    // tween made without a target has no lifetime and skips this.
    if (targetLife && !targetLife->alive) {
        killed = true;  // dropped: no write, no callback
        ++leavings;
        return false;
    }
    if (at + kSlack < delay) return true;
    // The start value is read only now, so a tween that follows another in a sequence begins where
    // that one left the object.
    if (!begun) {
        begun = true;
        Begin();
    }
    // The slack lets `at` fall just short of the delay, which would make this negative.
    const float t = std::max(at - delay, 0.0f);
    // With 3 loops of 2 seconds this holds from t = 6, less the slack. A finite tween of zero
    // length finishes at its first step past the delay.
    const bool finished = loops >= 0 && t + kSlack >= duration * static_cast<float>(loops);
    int loop = 0;
    float local = duration;
    // A finished tween is pinned to the full length of its last loop, whatever time was overshot.
    // Otherwise, with a duration of 2, t = 5 gives loop 2 and local 1, so a fraction of 0.5. An
    // endless tween of zero length keeps local at the duration and shows its end.
    if (finished) {
        loop = loops - 1;
    } else if (t < duration) {
        local = t;  // the first loop: no division
    } else if (duration > 0.0f) {
        loop = static_cast<int>(std::floor(t / duration));
        local = t - static_cast<float>(loop) * duration;
    }
    float fraction = duration > 0.0f ? local / duration : 1.0f;
    // Odd loops are mirrored before easing, so they retrace the same curve backwards. With an even
    // number of loops the last step therefore lands on the start value.
    if (loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1.0f - fraction;
    // The unmirrored seconds go along because a sequence places its entries in seconds and ignores
    // the eased value.
    Render(EaseValue(ease, fraction), local);
    if (onUpdate && IsActive()) onUpdate();
    // Render or the update callback may have killed the tween; its completion is then not run from
    // here.
    if (!finished || !IsActive()) return IsActive();
    // Set before the callback, so a Kill from inside it finds the tween inactive and does nothing.
    completed = true;
    ++leavings;
    if (onComplete) {
        // The callback may kill this tween or make others; it runs once.
        std::function<void()> callback = std::move(onComplete);
        callback();
    }
    return false;
}

// ---------------------------------------------------------------- sequence

TweenSequence::TweenSequence() : Tween(nullptr, 0.0f) {
    SetEase(Ease::Linear);
}

// Starts the tween at the present end of the sequence. After Append of 1 second and Join of 2
// seconds, the next Append starts at 2. The length is read here, so delay and loops must be set on
// the tween beforehand for the sequence to allow for them.
TweenSequence& TweenSequence::Append(const TweenHandle& tween) {
    if (!tween) return *this;
    tween->inSequence = true;
    // Taking a tween in also counts as leaving, otherwise Step would not sweep it from its list.
    ++leavings;
    lastStart = Duration();
    entries.push_back({tween, lastStart, {}});
    duration = std::max(duration, lastStart + tween->TotalLength());
    return *this;
}

// Starts with the latest appended item, and lengthens the sequence only if it ends later than
// everything so far.
TweenSequence& TweenSequence::Join(const TweenHandle& tween) {
    if (!tween) return *this;
    tween->inSequence = true;
    ++leavings;
    entries.push_back({tween, lastStart, {}});
    duration = std::max(duration, lastStart + tween->TotalLength());
    return *this;
}

TweenSequence& TweenSequence::AppendInterval(float seconds) {
    duration += std::max(seconds, 0.0f);
    // A Join after the wait starts at the end of the wait, not beside the tween before it.
    lastStart = duration;
    return *this;
}

// Takes no time itself, but a following Join starts at the same moment.
TweenSequence& TweenSequence::AppendCallback(std::function<void()> callback) {
    lastStart = duration;
    entries.push_back({nullptr, duration, std::move(callback)});
    return *this;
}

void TweenSequence::Render(float /*eased*/, float local) {
    // A callback may kill this sequence: stop at once then. Entries may be appended while it runs.
    for (size_t i = 0; i < entries.size() && IsActive(); ++i) {
        Entry& entry = entries[i];
        if (local + kSlack < entry.at) continue;
        if (entry.tween) {
            // The tween gets time counted from its own start: at 2.5 an entry placed at 2 is shown
            // at 0.5, and its own delay applies within that. One that is over returns at once.
            entry.tween->Seek(local - entry.at);
        } else if (!entry.called) {
            // Set before the call, so a callback that completes the sequence through Kill does not
            // run itself again.
            entry.called = true;
            if (entry.callback) entry.callback();
        }
    }
}

// ---------------------------------------------------------------- kinds

namespace {

class MoveTween final : public Tween {
public:
    MoveTween(Transform* t, glm::vec3 end, float seconds, bool worldSpace)
        : Tween(t, seconds), transform(t), to(end), world(worldSpace) {}

protected:
    void Begin() override { from = world ? transform->GetPosition() : transform->localPosition; }
    void Apply(float e) override {
        const glm::vec3 value = Mix(from, to, e);
        // In world mode the position is set anew at each step, so the path holds even if a parent
        // moves meanwhile.
        if (world)
            transform->SetPosition(value);
        else
            transform->localPosition = value;
    }

private:
    Transform* transform;
    glm::vec3 from{0.0f}, to;
    bool world;
};

class AnchorTween final : public Tween {
public:
    AnchorTween(RectTransform* r, glm::vec2 end, float seconds, bool xAxis, bool yAxis)
        : Tween(r, seconds), rect(r), to(end), x(xAxis), y(yAxis) {}

protected:
    void Begin() override { from = rect->anchoredPosition(); }
    void Apply(float e) override {
        // The position is read afresh at each step, so an axis not tweened keeps what others
        // write; one tween on x and another on y can run together.
        glm::vec2 value = rect->anchoredPosition();
        const glm::vec2 mixed = Mix(from, to, e);
        if (x) value.x = mixed.x;
        if (y) value.y = mixed.y;
        rect->SetAnchoredPosition(value);
    }

private:
    RectTransform* rect;
    glm::vec2 from{0.0f}, to;
    bool x, y;
};

class RotateTween final : public Tween {
public:
    RotateTween(Transform* t, glm::vec3 euler, float seconds, bool worldSpace)
        : Tween(t, seconds), transform(t), to(glm::radians(euler)), world(worldSpace) {}

protected:
    void Begin() override {
        from = world ? transform->GetRotation() : transform->localRotation;
        // A quaternion and its negative are the same rotation. From no rotation to 270 degrees
        // about z the dot product is about -0.71, so the sign flips and the turn is 90 degrees the
        // other way.
        if (glm::dot(from, to) < 0.0f) to = -to;  // the shortest way round
    }
    void Apply(float e) override {
        // The ends bypass slerp to be exact; overshooting eases pass through it with factors
        // outside 0..1.
        const glm::quat value = e == 1.0f ? to : e == 0.0f ? from : glm::slerp(from, to, e);
        if (world)
            transform->SetRotation(value);
        else
            transform->localRotation = value;
    }

private:
    Transform* transform;
    glm::quat from{1.0f, 0.0f, 0.0f, 0.0f}, to;
    bool world;
};

class ScaleTween final : public Tween {
public:
    ScaleTween(Transform* t, glm::vec3 end, float seconds) : Tween(t, seconds), transform(t), to(end) {}

protected:
    void Begin() override { from = transform->localScale; }
    // OutBack from 1 to 2 is about 2.09 halfway through, then settles on 2.
    void Apply(float e) override { transform->localScale = Mix(from, to, e); }

private:
    Transform* transform;
    glm::vec3 from{1.0f}, to;
};

// A colour or its alpha, on anything with a public `color`.
template <class Tinted>
class ColorTween final : public Tween {
public:
    ColorTween(Tinted* r, Color end, float seconds, bool alpha)
        : Tween(r, seconds), renderer(r), to(end), alphaOnly(alpha) {}

protected:
    void Begin() override { from = renderer->color; }
    void Apply(float e) override {
        if (alphaOnly) {
            // The other channels are left alone, so something else may change them during a fade.
            renderer->color.a = Mix(from.a, to.a, e);
            return;
        }
        renderer->color = {Mix(from.r, to.r, e), Mix(from.g, to.g, e), Mix(from.b, to.b, e),
                           Mix(from.a, to.a, e)};
    }

private:
    Tinted* renderer;
    Color from, to;
    bool alphaOnly;
};

class GroupAlphaTween final : public Tween {
public:
    GroupAlphaTween(CanvasGroup* g, float end, float seconds) : Tween(g, seconds), group(g), to(end) {}

protected:
    void Begin() override { from = group->alpha; }
    void Apply(float e) override { group->alpha = Mix(from, to, e); }

private:
    CanvasGroup* group;
    float from = 1.0f, to;
};

// The start comes from the caller, so there is no Begin. The owner only bounds the tween's life;
// with a null owner no destroyed object ends it.
class ValueTween final : public Tween {
public:
    ValueTween(Object* owner, float start, float end, float seconds, std::function<void(float)> onStep)
        : Tween(owner, seconds), from(start), to(end), step(std::move(onStep)) {}

protected:
    void Apply(float e) override {
        if (step) step(Mix(from, to, e));
    }

private:
    float from, to;
    std::function<void(float)> step;
};

// `target` serves only the check here; the constructor receives it again among `args`. A destroyed
// target gives a null handle, while a null one is let through for value tweens without an owner.
template <class T, class... Args>
TweenHandle Make(Object* target, Args&&... args) {
    if (target && !target->IsAlive()) return nullptr;
    auto tween = std::make_shared<T>(std::forward<Args>(args)...);
    TweenSystem::Current().Add(tween);
    return tween;
}

}  // namespace

namespace Tweens {

// Answers a null handle for a null or destroyed target, so test it before chaining setters; Append
// and Join accept null.
TweenHandle MoveTo(Transform* target, glm::vec3 to, float duration) {
    return target ? Make<MoveTween>(target, target, to, duration, true) : nullptr;
}
TweenHandle LocalMoveTo(Transform* target, glm::vec3 to, float duration) {
    return target ? Make<MoveTween>(target, target, to, duration, false) : nullptr;
}
TweenHandle AnchorPosTo(RectTransform* target, glm::vec2 to, float duration) {
    return target ? Make<AnchorTween>(target, target, to, duration, true, true) : nullptr;
}
TweenHandle AnchorPosXTo(RectTransform* target, float to, float duration) {
    // The 0 for the other axis is a filler that its false flag keeps from being written.
    return target ? Make<AnchorTween>(target, target, glm::vec2(to, 0.0f), duration, true, false) : nullptr;
}
TweenHandle AnchorPosYTo(RectTransform* target, float to, float duration) {
    return target ? Make<AnchorTween>(target, target, glm::vec2(0.0f, to), duration, false, true) : nullptr;
}
TweenHandle RotateTo(Transform* target, glm::vec3 eulerDegrees, float duration) {
    return target ? Make<RotateTween>(target, target, eulerDegrees, duration, true) : nullptr;
}
TweenHandle LocalRotateTo(Transform* target, glm::vec3 eulerDegrees, float duration) {
    return target ? Make<RotateTween>(target, target, eulerDegrees, duration, false) : nullptr;
}
TweenHandle ScaleTo(Transform* target, glm::vec3 to, float duration) {
    return target ? Make<ScaleTween>(target, target, to, duration) : nullptr;
}
template <class Tinted>
TweenHandle TintTo(Tinted* target, Color to, float duration, bool alphaOnly) {
    return target ? Make<ColorTween<Tinted>>(target, target, to, duration, alphaOnly) : nullptr;
}
TweenHandle ColorTo(SpriteRenderer* target, Color to, float duration) {
    return TintTo(target, to, duration, false);
}
TweenHandle FadeTo(SpriteRenderer* target, float alpha, float duration) {
    // Only the alpha is used; the black is never written.
    return TintTo(target, Color{0.0f, 0.0f, 0.0f, alpha}, duration, true);
}
TweenHandle ColorTo(Graphic* target, Color to, float duration) {
    return TintTo(target, to, duration, false);
}
TweenHandle FadeTo(Graphic* target, float alpha, float duration) {
    return TintTo(target, Color{0.0f, 0.0f, 0.0f, alpha}, duration, true);
}
TweenHandle FadeTo(CanvasGroup* target, float alpha, float duration) {
    return target ? Make<GroupAlphaTween>(target, target, alpha, duration) : nullptr;
}
TweenHandle Value(Object* owner, float from, float to, float duration, std::function<void(float)> step) {
    return Make<ValueTween>(owner, owner, from, to, duration, std::move(step));
}
// An empty sequence has zero length and completes at its first step, so fill it before the next
// animation phase.
std::shared_ptr<TweenSequence> NewSequence() {
    auto sequence = std::make_shared<TweenSequence>();
    TweenSystem::Current().Add(sequence);
    return sequence;
}

int KillAll(bool complete) {
    TweenSystem* system = TweenSystem::TryCurrent();
    return system ? system->KillWhere([](const Tween&) { return true; }, complete) : 0;
}

int KillTarget(const Object* target, bool complete) {
    TweenSystem* system = TweenSystem::TryCurrent();
    // A null target must stop here, or it would match sequences, ownerless value tweens and tweens
    // whose target is destroyed.
    if (!system || !target) return 0;
    return system->KillWhere([target](const Tween& tween) { return tween.Target() == target; }, complete);
}

int ActiveCount() {
    TweenSystem* system = TweenSystem::TryCurrent();
    return system ? system->ActiveCount() : 0;
}

}  // namespace Tweens

}  // namespace engine

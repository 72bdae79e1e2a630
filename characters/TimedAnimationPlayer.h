#pragma once
#include <functional>
#include <memory>

#include "app/data/TimedAnimation.h"

namespace engine {
class Routine;
class SceneObject;
}  // namespace engine
class Character;

// Something that moves between two poses: f from 0 (start) to 1 (end).
class TimedAnimation::IInterpolable {
public:
    virtual ~IInterpolable() = default;
    virtual void Interpolate(float f) = 0;
};

// Plays a timed animation record on a character. Each playing operation works on the record when it has a
// clip, else on the game parameters' defaultWork when that has one, else does nothing.
struct TimedAnimationPlayer {
    static bool HasClip(const TimedAnimation& animation);

    // Plays, waits `duration + durationOffset` level milliseconds, then stops. A copy of the record plays,
    // so the record may change or go while it waits.
    static engine::Routine PlayOn(const TimedAnimation& animation, Character* character, int durationOffset);
    // Cross-fades to the clip and shows the props, without waiting.
    static void StartPlayOn(const TimedAnimation& animation, Character* character);
    // Starts blending back to what the animator plays, without waiting, and removes the props.
    static void StopPlayOn(const TimedAnimation& animation, Character* character);
    // Lets the blend time pass, stops the clip and removes the props, then calls `onStopped` (also when
    // nothing plays).
    static engine::Routine Stop(const TimedAnimation& animation, Character* character,
                                std::function<void()> onStopped);
    // Freezes the clip at `ratio` times its length.
    static void SetAdvance(const TimedAnimation& animation, Character* character, float ratio);
    // Poses the object as the clip stands at `time` modulo its length, without playing it.
    static void SampleAnimation(const TimedAnimation& animation, engine::SceneObject* sceneObject,
                                float time);
    static void SampleAnimation(const TimedAnimation& animation, Character* character, float time);
    // The bones under the character's "Skeleton" (and it), each at its current pose.
    static std::unique_ptr<TimedAnimation::IInterpolable> CreateInterpolable(const TimedAnimation& animation,
                                                                             Character* character);
    // Start: the current pose; end: the clip sampled at `timeInClip`; then back to the start pose.
    static void SetupInterpolationTo(const TimedAnimation& animation,
                                     TimedAnimation::IInterpolable* interpolable, float timeInClip);
};

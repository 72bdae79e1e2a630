#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "story/AnimationPropsSettings.h"

namespace engine {
class AnimationClip;
class FieldVisitor;
class Routine;
class SceneObject;
class SimpleClipPlayer;
}  // namespace engine
class Character;

// One clip played on a character for a set level time; copied on assignment. With no clip the game
// parameters' defaultWork stands in.
struct TimedAnimation {
    TimedAnimation() = default;
    // A copy of the game parameters' defaultWork, given this duration (SetDefault).
    explicit TimedAnimation(int duration);

    void Describe(engine::FieldVisitor& visitor);
    // Fills what is unset: the duration when 0, blend 0.3 and speed 1 when not above 0; no props.
    void SetDefault(int duration);
    void SetClip(engine::AnimationClip* value) { clip = value; }
    bool HasClip() const;

    // Something that moves between two poses: f from 0 (start) to 1 (end).
    class IInterpolable {
    public:
        virtual ~IInterpolable() = default;
        virtual void Interpolate(float f) = 0;
    };
    // The bones of a character's "Skeleton" between a start and an end pose (characters/SlerpAnim.h).
    class SlerpAnim;

    // Each playing operation works on this record when it has a clip, else on the game parameters'
    // defaultWork when that has one, else does nothing.
    // Plays, waits `duration + durationOffset` level milliseconds, then stops. A copy of the record plays,
    // so the record may change or go while it waits.
    engine::Routine PlayOn(Character* character, int durationOffset) const;
    // Cross-fades to the clip and shows the props, without waiting.
    void StartPlayOn(Character* character) const;
    // Starts blending back to what the animator plays, without waiting, and removes the props.
    void StopPlayOn(Character* character) const;
    // Lets the blend time pass, stops the clip and removes the props, then calls `onStopped` (also when
    // nothing plays).
    engine::Routine Stop(Character* character, std::function<void()> onStopped) const;
    // Freezes the clip at `ratio` times its length.
    void SetAdvance(Character* character, float ratio) const;
    // Poses the object as the clip stands at `time` modulo its length, without playing it.
    void SampleAnimation(engine::SceneObject* sceneObject, float time) const;
    void SampleAnimation(Character* character, float time) const;
    // The bones under the character's "Skeleton" (and it), each at its current pose.
    std::unique_ptr<IInterpolable> CreateInterpolable(Character* character) const;
    // Start: the current pose; end: the clip sampled at `timeInClip`; then back to the start pose.
    void SetupInterpolationTo(IInterpolable* interpolable, float timeInClip) const;

    // Level milliseconds the clip is shown.
    int duration = 0;
    engine::AnimationClip* clip = nullptr;
    // Cross-fade in and out, game seconds.
    float blendLength = 0.0f;
    float speed = 0.0f;
    std::vector<AnimationPropsSettings> propsSettings;
    bool initialized = false;

private:
    // This record when it has a clip, else defaultWork when it has one, else none.
    const TimedAnimation* Playing() const;
    // The clip player on the object of the character's animator, added when missing and enabled; none
    // without a clip or an animator.
    engine::SimpleClipPlayer* SimpleAnimation(Character* character) const;
    void StopPlayer(Character* character, engine::SimpleClipPlayer* player) const;
    void RemoveProps(Character* character) const;
    static engine::Routine PlayRoutine(TimedAnimation record, Character* character, int durationOffset);
    static engine::Routine StopRoutine(TimedAnimation record, Character* character,
                                       std::function<void()> onStopped);
};

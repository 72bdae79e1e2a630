#pragma once
#include <vector>

#include "app/data/AnimationPropsSettings.h"

namespace engine {
class AnimationClip;
class FieldVisitor;
}  // namespace engine

// One clip played on a character for a set level time; copied on assignment. With no clip the game
// parameters' defaultWork stands in. This is the record that events and settings carry; playing it is
// TimedAnimationPlayer's (characters/TimedAnimationPlayer.h).
struct TimedAnimation {
    TimedAnimation() = default;
    // A copy of the game parameters' defaultWork, with what it leaves unset filled: the duration when 0,
    // blend 0.3 and speed 1 when not above 0; no props.
    explicit TimedAnimation(int duration);

    void Describe(engine::FieldVisitor& visitor);
    void SetClip(engine::AnimationClip* value) { clip = value; }

    // Something that moves between two poses (characters/TimedAnimationPlayer.h).
    class IInterpolable;
    // The bones of a character's "Skeleton" between a start and an end pose (characters/SlerpAnim.h).
    class SlerpAnim;

    // Level milliseconds the clip is shown.
    int duration = 0;
    engine::AnimationClip* clip = nullptr;
    // Cross-fade in and out, game seconds.
    float blendLength = 0.0f;
    float speed = 0.0f;
    std::vector<AnimationPropsSettings> propsSettings;
    bool initialized = false;
};

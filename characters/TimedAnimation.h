#pragma once
#include <vector>

#include "story/AnimationPropsSettings.h"

namespace engine {
class AnimationClip;
class FieldVisitor;
}  // namespace engine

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

    // Level milliseconds the clip is shown.
    int duration = 0;
    engine::AnimationClip* clip = nullptr;
    // Cross-fade in and out, game seconds.
    float blendLength = 0.0f;
    float speed = 0.0f;
    std::vector<AnimationPropsSettings> propsSettings;
    bool initialized = false;
};

#pragma once
#include <string_view>

namespace engine {

class AnimationClip;

// What an animator tells of a state of a layer: its hashes, its progress and how it plays.
struct AnimatorStateInfo {
    int fullPathHash =
        0;  // Animator::StringToHash(layer name + "." + state name), unless the state declares one
    int shortNameHash = 0;  // Animator::StringToHash(state name)
    int pathHash = 0;       // always Animator::StringToHash(layer name + "." + state name)
    // Passes since the state was entered: rises past 1 in a looping state, holds at 1 at a state's end.
    float normalizedTime = 0.0f;
    float length = 0.0f;           // seconds of one pass at speed 1
    float speed = 1.0f;            // the state's own speed
    float speedMultiplier = 1.0f;  // the animator's speed
    bool loop = false;

    // True for the state's name or its "layer.state" path.
    bool IsName(std::string_view name) const;
};

// A clip that a layer plays now, with its share of the pose.
struct AnimatorClipInfo {
    const AnimationClip* clip = nullptr;
    float weight = 0.0f;
};

}  // namespace engine

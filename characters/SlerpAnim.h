#pragma once
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>
#include <vector>

#include "characters/TimedAnimationPlayer.h"
#include "engine/Object.h"

namespace engine {
class Transform;
}

// One bone between two local poses; only what changed between them is interpolated.
struct SlerpInfo {
    engine::Ref<engine::Transform> bone;
    glm::quat startRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::quat endRot{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 startPos{0.0f};
    glm::vec3 endPos{0.0f};
    bool turned = false;
    bool moved = false;
};

// The bones of a character's skeleton between a start and an end pose.
class TimedAnimation::SlerpAnim : public TimedAnimation::IInterpolable {
public:
    // One record for the transform and every transform below it, start and end at their current pose.
    SlerpAnim(Character* character, engine::Transform* skeleton);

    // The current local poses become the start.
    void SetStart();
    // What differs from the start (rotation, position) becomes the end; then back to the start pose.
    void SetEnd();
    // Turned bones get the spherical interpolation of their rotations at f, moved bones the linear one of
    // their positions; the others are left alone.
    void Interpolate(float f) override;

    engine::Ref<Character> character;
    std::vector<SlerpInfo> infos;
};

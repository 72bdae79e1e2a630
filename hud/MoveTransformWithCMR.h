#pragma once
#include <functional>
#include <glm/vec3.hpp>

#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Transform;
}

// Moves a transform along a Catmull-Rom curve whose outer control points lie below start and end by the
// influence factor times the start-to-end distance, timed in milliseconds of game time.
class MoveTransformWithCMR : public KTN::KTNComponent {
public:
    ENGINE_TYPE(MoveTransformWithCMR, KTN::KTNComponent)

    // Puts the mover on the transform's object (a mover already there takes the new flight in place of its
    // own); `onArrived` is called at the end, when given.
    static void MoveTransform(engine::Transform* transform, glm::vec3 start, glm::vec3 end,
                              int travelDuration, float controlPointInfluenceFactor,
                              std::function<void()> onArrived);

    void OnFrame() override;

    glm::vec3 start{0.0f};
    glm::vec3 end{0.0f};
    // Milliseconds of game time.
    int travelDuration = 0;
    float controlPointInfluenceFactor = 1.0f;
    float elapsed = 0.0f;
    std::function<void()> onArrived;
};

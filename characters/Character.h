#pragma once
#include <glm/vec3.hpp>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "framework/Listener.h"

namespace engine {
class Transform;
}

// The visual component of every character. Inside a level its per-frame hook ticks the character's
// behaviour through `onTick`.
class Character : public KTN::KTNComponent {
public:
    ENGINE_TYPE(Character, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // Calls onTick while a level scheduler exists.
    void OnFrame() override;

    // Prop attachment point of the right hand.
    engine::Ref<engine::Transform> rightHand;
    // The transform that turns toward the look-at target.
    engine::Ref<engine::Transform> characterTransform;
    // The point to face.
    glm::vec3 lookAtTarget{0.0f};
    // The behaviour's Tick; empty when none is bound.
    KTN::Callback<> onTick;
};

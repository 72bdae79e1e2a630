#pragma once
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

// A simple character rig whose body turns toward where it moves and faces the viewer when it stands.
class CharacterGroup : public engine::Component {
public:
    ENGINE_TYPE(CharacterGroup, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    engine::Routine OnFirstFrame() override;
    // Tilt, target direction, turning and the animator's "run" and "work".
    void OnFrame() override;
    // Depth from the screen height.
    void OnLateFrame() override;

    engine::Ref<engine::Transform> characterTilt;
    float currentTilt = 0.0f;
    // Degrees.
    int tilt = 20;
    // Tilt only as much as the body is turned sideways.
    bool automateTilt = false;
    engine::Ref<engine::Transform> character;
    engine::Ref<engine::Animator> characterAnimator;
    // Degrees about the vertical axis; 180 faces the viewer.
    float characterRotation = 0.0f;
    float rotationLerpRate = 1.0f;
    float targetCharacterRotation = 0.0f;
    glm::vec2 characterPos{0.0f};
    glm::vec2 previousCharacterPos{0.0f};
    bool run = false;
    bool work = false;
};

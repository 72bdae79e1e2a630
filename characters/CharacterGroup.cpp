/*
 * Turns a character body toward its movement, leans it, and sets its depth from its height.
 * OnFirstFrame records the starting position, OnFrame compares each later position with the last
 * to choose a target angle, and OnLateFrame sets the depth after that. The angle shown in a frame
 * is the one eased at the end of the frame before.
 */
#include "characters/CharacterGroup.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>

#include "characters/PlaneProj.h"
#include "engine/Animator.h"
#include "engine/FieldVisitor.h"
#include "engine/Time.h"
#include "engine/Transform.h"

namespace {
// Interpolates between two angles in degrees the short way round, t clamped to 0 .. 1.
float LerpAngle(float from, float to, float t) {
    // From 350 to 10 the raw difference is -340, which becomes 20, so halfway is 360 rather than
    // 180. The result is not wrapped, which fmod tolerates on the next call.
    float delta = std::fmod(to - from, 360.0f);
    if (delta < 0.0f) delta += 360.0f;
    if (delta > 180.0f) delta -= 360.0f;
    return from + delta * std::clamp(t, 0.0f, 1.0f);
}
}  // namespace

void CharacterGroup::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("characterTilt", characterTilt);
    visitor.Field("currentTilt", currentTilt);
    visitor.Field("tilt", tilt);
    visitor.Field("automateTilt", automateTilt);
    visitor.Field("character", character);
    visitor.Field("characterAnimator", characterAnimator);
    visitor.Field("characterRotation", characterRotation);
    visitor.Field("rotationLerpRate", rotationLerpRate);
    visitor.Field("targetCharacterRotation", targetCharacterRotation);
    visitor.Field("characterPos", characterPos);
    visitor.Field("previousCharacterPos", previousCharacterPos);
    visitor.Field("run", run);
    visitor.Field("work", work);
}

engine::Routine CharacterGroup::OnFirstFrame() {
    const glm::vec3 position = GetTransform()->GetPosition();
    // Both start equal, so the distance from the origin does not count as a first step.
    characterPos = previousCharacterPos = {position.x, position.y};
    return {};
}

void CharacterGroup::OnFrame() {
    engine::Transform* tiltTransform = characterTilt.Get();
    engine::Transform* body = character.Get();
    if (tiltTransform == nullptr || body == nullptr) return;
    const float fullTilt = -static_cast<float>(tilt);
    // With tilt 20, a body at 90 degrees leans by -20, at 30 by -10, and at 180 not at all.
    currentTilt = automateTilt ? std::abs(std::sin(glm::radians(characterRotation))) * fullTilt : fullTilt;
    tiltTransform->localRotation = glm::angleAxis(glm::radians(currentTilt), glm::vec3(1.0f, 0.0f, 0.0f));
    body->localRotation = glm::angleAxis(glm::radians(characterRotation), glm::vec3(0.0f, 1.0f, 0.0f));

    const glm::vec3 position = GetTransform()->GetPosition();
    characterPos = {position.x, position.y};
    if (characterPos == previousCharacterPos) {
        targetCharacterRotation = 180.0f;
    } else {
        const glm::vec2 direction = glm::normalize(characterPos - previousCharacterPos);
        // Measured from straight up: moving right gives 90, left -90. The clamp keeps rounding
        // from pushing acos outside its domain.
        const float angle = glm::degrees(std::acos(std::clamp(direction.y, -1.0f, 1.0f)));
        targetCharacterRotation = direction.x > 0.0f ? angle : -angle;
        previousCharacterPos = characterPos;
    }
    characterRotation =
        LerpAngle(characterRotation, targetCharacterRotation, engine::Time::DeltaTime() * rotationLerpRate);
    if (engine::Animator* animator = characterAnimator.Get()) {
        animator->SetBool("run", run);
        animator->SetBool("work", work);
    }
}

void CharacterGroup::OnLateFrame() {
    const PlaneProj* projection = PlaneProj::Instance();
    if (projection == nullptr) return;
    engine::Transform* transform = GetTransform();
    glm::vec3 position = transform->GetPosition();
    position.z = projection->Z(position.y);
    transform->SetPosition(position);
}

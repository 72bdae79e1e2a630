#pragma once
#include <glm/vec3.hpp>
#include <string>

namespace engine {
class FieldVisitor;
class SceneObject;
}  // namespace engine

// Describes a prop shown on a character during an animation.
struct AnimationPropsSettings {
    void Describe(engine::FieldVisitor& visitor);

    // Object template of the prop, its identity on a character.
    engine::SceneObject* propTemplate = nullptr;
    bool pickupExistingOne = false;
    bool lockOnCharacter = false;
    bool characterShouldHaveIt = false;
    bool keepInSceneAfterRelease = false;
    bool releasePropAtEnd = false;
    // Level milliseconds from the start of the animation.
    int propShowTime = 0;
    int propReleaseTime = 0;
    bool rightHand = false;
    glm::vec3 propScale{0.0f};
    glm::vec3 propRotation{0.0f};
    std::string id;
};

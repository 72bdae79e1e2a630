#pragma once
#include <glm/vec3.hpp>
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class SceneObject;
}
class Character;

// A prop instance: a small object a character carries in a hand, made from an object template and known
// by an id.
class AnimationProp : public engine::Component {
public:
    ENGINE_TYPE(AnimationProp, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    // Unparents the prop keeping its world position, clears the carrier, turns it to (0, 180, 0),
    // scales it 1.1 on each axis and moves it by `shift` in world space.
    void Drop(const glm::vec3& shift);

    // The object template it was made from: the prop's identity on a character.
    engine::SceneObject* template_ = nullptr;
    // The character carrying it, or none.
    engine::Ref<Character> carrier;
    // Locked on its carrier.
    bool locked = false;
    std::string id;
};

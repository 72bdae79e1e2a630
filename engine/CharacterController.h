#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {

// Moves its object by a displacement each call. The game's scenes have no walls for a walking body, so it
// collides with nothing: the object goes where it is moved.
class CharacterController : public Component {
public:
    ENGINE_TYPE(CharacterController, Component)

    // Adds `motion` (world units) to the object's world position.
    void Move(const glm::vec3& motion);
};

}  // namespace engine

/*
 * Moves an object by reading its world position and writing it back with the motion added.
 */
#include "engine/CharacterController.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

void CharacterController::Move(const glm::vec3& motion) {
    Transform* transform = GetSceneObject()->GetTransform();
    transform->SetPosition(transform->GetPosition() + motion);
}

}  // namespace engine

#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {

enum class RigidbodyType2D { Dynamic, Kinematic };
enum class ForceMode2D { Force, Impulse };

// A body that moves its object on the plane in the physics world's fixed steps. A dynamic body falls with
// the world's gravity times `gravityScale` and takes forces and impulses; a kinematic body moves only by its
// velocity or by `MovePosition`, which places it at the next step. Its colliders (on the object or its
// children) go with it. A body whose position or velocity is not a finite number is reported once (naming
// its object) and left at rest.
class Rigidbody2D : public Component {
public:
    ENGINE_TYPE(Rigidbody2D, Component)
    void Describe(FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1.0f;
    float gravityScale = 1.0f;
    glm::vec2 velocity{0.0f};
    float angularVelocity = 0.0f;  // degrees a second, about z

    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    // A force is applied over the next step (force / mass × step); an impulse changes the velocity now by
    // impulse / mass. Kinematic bodies take neither.
    void AddForce(glm::vec2 force, ForceMode2D mode = ForceMode2D::Force);
    // Moves a kinematic body to the world point at the next fixed step (its velocity stays as it is); a
    // dynamic body ignores it.
    void MovePosition(glm::vec2 position);
    glm::vec2 position() const;

private:
    friend class PhysicsWorld;
    // One fixed step of `dt` seconds under `gravity`.
    void Step(float dt, glm::vec2 gravity);
    glm::vec2 pendingForce{0.0f};
    glm::vec2 moveTarget{0.0f};
    bool hasMoveTarget = false;
};

}  // namespace engine

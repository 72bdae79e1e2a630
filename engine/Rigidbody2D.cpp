/*
 * Moves an object on the plane by integrating its velocity once per `Step`. Enabling the body
 * enters it in the current physics world and disabling takes it out. Between steps, forces add up
 * in `pendingForce` and `MovePosition` leaves a target; the step uses them up, so neither carries
 * over into the next one.
 */
#include "engine/Rigidbody2D.h"

#include <cmath>
#include <string>

#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/PhysicsWorld.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {
bool Finite(glm::vec2 v) {
    return std::isfinite(v.x) && std::isfinite(v.y);
}
}  // namespace

void Rigidbody2D::Describe(FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("bodyType", bodyType);
    visitor.Field("mass", mass);
    visitor.Field("gravityScale", gravityScale);
    visitor.Field("velocity", velocity);
    visitor.Field("angularVelocity", angularVelocity);
}

void Rigidbody2D::OnEnabled() {
    PhysicsWorld::Current().Add(this);
}

void Rigidbody2D::OnDisabled() {
    // The world may already be gone when the body is disabled, so its absence is accepted.
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) world->Remove(this);
}

void Rigidbody2D::AddForce(glm::vec2 force, ForceMode2D mode) {
    if (isKinematic()) return;
    // A mass of zero or less counts as 1, as in `Step`, which avoids dividing by zero.
    const float m = mass > 0.0f ? mass : 1.0f;
    // With mass 2, an impulse of 6 adds 3 to the velocity now; a force of 6 adds 0.06 in a step of
    // 0.02 seconds.
    if (mode == ForceMode2D::Impulse)
        velocity += force / m;
    else
        pendingForce += force;
}

void Rigidbody2D::MovePosition(glm::vec2 target) {
    if (!isKinematic()) return;
    // A later call before the step replaces the target.
    moveTarget = target;
    hasMoveTarget = true;
}

glm::vec2 Rigidbody2D::position() const {
    return glm::vec2(GetTransform()->GetPosition());
}

void Rigidbody2D::Step(float dt, glm::vec2 gravity) {
    Transform* transform = GetTransform();
    glm::vec3 at = transform->GetPosition();
    // Checked before anything is written, because a single NaN would spread into the transform.
    // The position itself is left as it is.
    if (!Finite(glm::vec2(at)) || !Finite(velocity) || !std::isfinite(angularVelocity) ||
        !Finite(pendingForce) || (hasMoveTarget && !Finite(moveTarget))) {
        Debug::LogOnce(GetInstanceId(),
                       Where(this, "its position or velocity is not a finite number; it is left at rest"));
        velocity = glm::vec2(0.0f);
        angularVelocity = 0.0f;
        pendingForce = glm::vec2(0.0f);
        hasMoveTarget = false;
        return;
    }
    if (isKinematic()) {
        if (hasMoveTarget) {
            // Only x and y are taken from the target, so the object keeps its depth.
            at.x = moveTarget.x;
            at.y = moveTarget.y;
            hasMoveTarget = false;
        } else {
            at += glm::vec3(velocity * dt, 0.0f);
        }
    } else {
        const float m = mass > 0.0f ? mass : 1.0f;
        // The velocity changes before the position, so the new velocity already counts in this
        // step: from rest, under a gravity of -10 and a step of 0.1, it becomes -1 and the body
        // moves by -0.1.
        velocity += (gravity * gravityScale + pendingForce / m) * dt;
        pendingForce = glm::vec2(0.0f);
        at += glm::vec3(velocity * dt, 0.0f);
    }
    transform->SetPosition(at);
    // Without spin the rotation is not written, which spares it a round trip through Euler angles.
    if (angularVelocity != 0.0f) {
        glm::vec3 euler = transform->GetEulerAngles();
        euler.z += angularVelocity * dt;
        transform->SetEulerAngles(euler);
    }
}

}  // namespace engine

/*
 * Enters colliders in the physics world while they are enabled, and decides whether two shapes
 * meet. The tests see only world-space circles and axis-aligned boxes, so a rotated box counts as
 * the larger box around its corners.
 */
#include "engine/Collider.h"

#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/PhysicsWorld.h"
#include "engine/Transform.h"

namespace engine {

void Collider::Describe(FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("isTrigger", isTrigger);
}

void Collider::OnEnabled() {
    PhysicsWorld::Current().Add(this);
}

void Collider::OnDisabled() {
    // With no current world there is no list to leave, so this does nothing.
    if (PhysicsWorld* world = PhysicsWorld::TryCurrent()) world->Remove(this);
}

bool ContactShape::MeetOther(const ContactShape& a, const ContactShape& b) {
    using K = ContactShape::Kind;
    // Past this line both shapes are 3D or neither is, which is why the last line can look at the
    // kind of one alone.
    if ((a.kind == K::Box3D) != (b.kind == K::Box3D)) return false;
    // Meet has already answered for two circles, so exactly one shape is a circle here.
    if (a.kind == K::Circle2D || b.kind == K::Circle2D) {
        const ContactShape& circle = a.kind == K::Circle2D ? a : b;
        const ContactShape& box = a.kind == K::Circle2D ? b : a;
        // The box point nearest the circle's centre, or the centre itself when it lies inside,
        // which makes the distance 0. A circle at (3, 0) with radius 1 still meets a box that ends
        // at x 2.
        const glm::vec2 closest =
            glm::clamp(circle.center, glm::vec2(box.box.min()), glm::vec2(box.box.max()));
        const glm::vec2 d = circle.center - closest;
        return d.x * d.x + d.y * d.y <= circle.radius * circle.radius;
    }
    const glm::vec3 aMin = a.box.min(), aMax = a.box.max(), bMin = b.box.min(), bMax = b.box.max();
    const bool flat = aMin.x <= bMax.x && bMin.x <= aMax.x && aMin.y <= bMax.y && bMin.y <= aMax.y;
    return a.kind == K::Box3D ? flat && aMin.z <= bMax.z && bMin.z <= aMax.z : flat;
}

void BoxCollider::Describe(FieldVisitor& visitor) {
    Collider::Describe(visitor);
    visitor.Field("center", center);
    visitor.Field("size", size);
}

Bounds BoxCollider::bounds() const {
    const Transform* transform = GetTransform();
    const glm::vec3 half = size * 0.5f;
    glm::vec3 lo(0.0f), hi(0.0f);
    // The three low bits of i choose the side along x, y and z: 5 is binary 101, so +x, -y, +z.
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner =
            center + glm::vec3(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        const glm::vec3 world = transform->TransformPoint(corner);
        lo = i == 0 ? world : glm::min(lo, world);
        hi = i == 0 ? world : glm::max(hi, world);
    }
    return Bounds{(lo + hi) * 0.5f, hi - lo};
}

bool BoxCollider::HasFiniteShape() const {
    return std::isfinite(size.x) && std::isfinite(size.y) && std::isfinite(size.z) &&
           std::isfinite(center.x) && std::isfinite(center.y) && std::isfinite(center.z);
}

}  // namespace engine

/*
 * Places flat boxes and circles in the world for the contact tests. The two shapes work in
 * opposite directions: a box builds its bounds first and its contact shape from them, while a
 * circle builds the contact shape first and takes its bounds from that.
 */
#include "engine/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/Transform.h"

namespace engine {

void Collider2D::Describe(FieldVisitor& visitor) {
    Collider::Describe(visitor);
    visitor.Field("offset", offset);
}

bool Collider2D::BoundsIntersect(const Bounds& a, const Bounds& b) {
    const glm::vec3 aMin = a.min(), aMax = a.max(), bMin = b.min(), bMax = b.max();
    return aMin.x <= bMax.x && bMin.x <= aMax.x && aMin.y <= bMax.y && bMin.y <= aMax.y;
}

Bounds Collider2D::WorldBox(glm::vec2 min, glm::vec2 max) const {
    const Transform* transform = GetTransform();
    // All four corners are needed because a rotation can make any of them the outermost: a unit
    // square turned by 45 degrees gives a box about 1.41 wide.
    const glm::vec3 corners[4] = {
        {min.x, min.y, 0.0f}, {min.x, max.y, 0.0f}, {max.x, max.y, 0.0f}, {max.x, min.y, 0.0f}};
    glm::vec3 lo(0.0f), hi(0.0f);
    for (int i = 0; i < 4; ++i) {
        const glm::vec3 world = transform->TransformPoint(corners[i]);
        lo = i == 0 ? world : glm::min(lo, world);
        hi = i == 0 ? world : glm::max(hi, world);
    }
    Bounds box;
    box.center = (lo + hi) * 0.5f;
    // The box stays flat even when a tilted object spreads its corners in depth; only the centre
    // keeps their middle z.
    box.size = {hi.x - lo.x, hi.y - lo.y, 0.0f};
    return box;
}

void BoxCollider2D::Describe(FieldVisitor& visitor) {
    Collider2D::Describe(visitor);
    visitor.Field("size", size);
}

Bounds BoxCollider2D::bounds() const {
    // A negative size merely swaps the two corners, and the min and max in WorldBox put them back
    // in order.
    const glm::vec2 half = size * 0.5f;
    return WorldBox(offset - half, offset + half);
}

bool BoxCollider2D::HasFiniteShape() const {
    return std::isfinite(size.x) && std::isfinite(size.y) && std::isfinite(offset.x) &&
           std::isfinite(offset.y);
}

void CircleCollider2D::Describe(FieldVisitor& visitor) {
    Collider2D::Describe(visitor);
    visitor.Field("radius", radius);
}

bool CircleCollider2D::HasFiniteShape() const {
    return std::isfinite(radius) && std::isfinite(offset.x) && std::isfinite(offset.y);
}

Bounds CircleCollider2D::bounds() const {
    return Shape().box;
}

ContactShape CircleCollider2D::Shape() const {
    const Transform* transform = GetTransform();
    glm::vec3 center;
    float scale = 1.0f;
    // Without a parent the local position is the world position, and without an offset the
    // object's rotation cannot move the centre.
    if (!transform->GetParent() && offset == glm::vec2(0.0f)) {
        // The common case of a body's own circle, without building the world matrix.
        center = transform->localPosition;
        // A mirrored object has a negative scale, so the sign is dropped here; the lengths in the
        // other branch are never negative.
        scale = std::max(std::abs(transform->localScale.x), std::abs(transform->localScale.y));
    } else {
        const glm::mat4 toWorld = transform->LocalToWorld();
        center = glm::vec3(toWorld * glm::vec4(offset.x, offset.y, 0.0f, 1.0f));
        // The world length of a local unit along x and along y.
        scale = std::max(glm::length(glm::vec3(toWorld[0])), glm::length(glm::vec3(toWorld[1])));
    }
    // A radius of 0.5 under scales 2 and 3 becomes 1.5, in a box 3 wide and 3 high.
    const float r = std::abs(radius) * scale;
    return {ContactShape::Kind::Circle2D, Bounds{center, {2.0f * r, 2.0f * r, 0.0f}}, glm::vec2(center), r};
}

}  // namespace engine

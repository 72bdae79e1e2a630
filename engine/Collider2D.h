#pragma once
#include <glm/glm.hpp>

#include "engine/Collider.h"
#include "engine/TypeInfo.h"

namespace engine {

// A 2D collision shape on the object's plane (z of the object), placed at `offset` from the object in its
// local space. Its world bounds are the axis-aligned box around the shape as the object's transform places
// it (a rotated box gives the box around its corners). Two circles meet by their distance, a circle and a
// box by the circle and the box's world bounds, two boxes by their world bounds; z plays no part.
class Collider2D : public Collider {
public:
    ENGINE_TYPE(Collider2D, Collider)
    void Describe(FieldVisitor& visitor) override;
    // Whether the two world boxes meet; boxes that only touch do.
    static bool BoundsIntersect(const Bounds& a, const Bounds& b);

    glm::vec2 offset{0.0f};

protected:
    // The world box around the local rectangle [min, max] of the object's plane.
    Bounds WorldBox(glm::vec2 min, glm::vec2 max) const;
};

class BoxCollider2D : public Collider2D {
public:
    ENGINE_TYPE(BoxCollider2D, Collider2D)
    void Describe(FieldVisitor& visitor) override;
    Bounds bounds() const override;
    ContactShape Shape() const override { return {ContactShape::Kind::Box2D, bounds(), {}, 0.0f}; }
    bool HasFiniteShape() const override;

    glm::vec2 size{1.0f, 1.0f};
};

class CircleCollider2D : public Collider2D {
public:
    ENGINE_TYPE(CircleCollider2D, Collider2D)
    void Describe(FieldVisitor& visitor) override;
    // The box around the circle, scaled by the larger of the object's x and y scales.
    Bounds bounds() const override;
    ContactShape Shape() const override;
    bool HasFiniteShape() const override;

    float radius = 0.5f;
};

}  // namespace engine

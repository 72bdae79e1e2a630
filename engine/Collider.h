#pragma once
#include <cstdint>

#include "engine/Bounds.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {

// A collider's shape in the world, as the contacts test it: a 2D box or circle, or a 3D box.
struct ContactShape {
    enum class Kind { Box2D, Circle2D, Box3D };
    Kind kind = Kind::Box2D;
    Bounds box;              // the world box around the shape
    glm::vec2 center{0.0f};  // a circle's centre
    float radius = 0.0f;     // a circle's world radius

    // Whether the two shapes meet (2D shapes never meet 3D ones); shapes that only touch do. 2D shapes
    // ignore z; a circle meets a box by the box's world bounds.
    static bool Meet(const ContactShape& a, const ContactShape& b) {
        if (a.kind == Kind::Circle2D && b.kind == Kind::Circle2D) {  // the common case, inline
            const glm::vec2 d = a.center - b.center;
            const float reach = a.radius + b.radius;
            return d.x * d.x + d.y * d.y <= reach * reach;
        }
        return MeetOther(a, b);
    }

private:
    static bool MeetOther(const ContactShape& a, const ContactShape& b);
};

// Base of the trigger shapes, 2D and 3D. While enabled on an active object a collider takes part in the
// contacts of its runtime's physics world: once per fixed step every pair of colliders of the same kind
// (2D with 2D, 3D with 3D) whose shapes meet is found, and each component of both objects hears
// `OnContactBegan(other)` when a pair starts to meet and `OnContactEnded(other)` when it stops. A collider
// that is disabled, deactivated or destroyed has no contacts: the colliders it met hear that it left.
class Collider : public Component {
public:
    ENGINE_TYPE(Collider, Component)
    void Describe(FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

    // The world box around the shape.
    virtual Bounds bounds() const = 0;
    // The shape in the world now.
    virtual ContactShape Shape() const = 0;
    // Whether the two shapes meet now (see ContactShape::Meet).
    bool Overlaps(const Collider& other) const { return ContactShape::Meet(Shape(), other.Shape()); }
    // False when the shape's size is not a finite number: such a shape meets nothing.
    virtual bool HasFiniteShape() const { return true; }

    bool isTrigger = false;

private:
    friend class PhysicsWorld;
    uint64_t contactSerial = 0;  // order of joining the world: contacts are reported in this order
};

// A box trigger in 3D: `center` and `size` in the object's local space; its world box is the axis-aligned
// box around the transformed corners.
class BoxCollider : public Collider {
public:
    ENGINE_TYPE(BoxCollider, Collider)
    void Describe(FieldVisitor& visitor) override;
    Bounds bounds() const override;
    ContactShape Shape() const override { return {ContactShape::Kind::Box3D, bounds(), {}, 0.0f}; }
    bool HasFiniteShape() const override;

    glm::vec3 center{0.0f};
    glm::vec3 size{1.0f, 1.0f, 1.0f};
};

}  // namespace engine

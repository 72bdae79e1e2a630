#pragma once
#include <glm/glm.hpp>
#include <string>

#include "engine/Color.h"
#include "engine/Object.h"

namespace engine {
class Component;
class FieldVisitor;
}  // namespace engine
class Anchor;
class AnchorPoint;
class CharacterBehaviour;
struct AnchorRefAttribute;

// A named set of placement points: a component declares a field of this type, and the points live in an
// Anchor component on the same object, bound to the field by its name.
class AnchorReference {
public:
    AnchorReference() = default;
    explicit AnchorReference(std::string name);
    // A field with editing settings.
    explicit AnchorReference(const AnchorRefAttribute* fieldAttribute) : attribute(fieldAttribute) {}
    void Describe(engine::FieldVisitor& visitor);

    // The first point; none without anchor or points.
    AnchorPoint* First() const;
    AnchorPoint* Item(int index) const;
    // The point at index modulo the number of points; none without points.
    AnchorPoint* Modulo(int index) const;
    int Length() const { return Count(); }
    int Count() const;
    int maxCount() const;
    glm::vec2 ScreenOffset() const;
    void ScreenOffset(glm::vec2 value);
    glm::vec2 ScreenPosition() const;
    // The first point's world position; zero with the error "Error in anchor {id}" without one.
    glm::vec3 WorldPosition() const;
    glm::vec3 WorldDirection() const;
    AnchorPoint* NearestWorldPoint(glm::vec3 position) const;
    // The anchor's points nearest and farthest by walking from the character; none without an anchor.
    AnchorPoint* NearestNavmeshPoint(const CharacterBehaviour* character) const;
    AnchorPoint* FarthestNavmeshPoint(const CharacterBehaviour* character) const;
    // Creates the anchor for the field on the owner when there is none, then adds the point.
    void Add(engine::Component* owner, const AnchorPoint& point, const std::string& fieldName);
    // "W " + world position + " S " + screen position.
    std::string ToString() const;
    // Editor colour from the id.
    void ResetColor();

    engine::Ref<Anchor> anchor;
    std::string id;
    engine::Color color;
    // The field's editing settings; none for a plain field.
    const AnchorRefAttribute* attribute = nullptr;
};

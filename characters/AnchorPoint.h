#pragma once
#include <glm/glm.hpp>
#include <optional>

namespace engine {
class FieldVisitor;
}
class PlaneProj;

// A placement point kept as a screen-plane offset from its owner and, once initialised, as screen, world
// and navigation-mesh positions. A position never computed reads as zero.
class AnchorPoint {
public:
    AnchorPoint() = default;
    // Copies the offset and the direction only.
    AnchorPoint(const AnchorPoint& other) : screenOffset(other.screenOffset), forward(other.forward) {}
    AnchorPoint& operator=(const AnchorPoint& other) = default;
    void Describe(engine::FieldVisitor& visitor);

    // Screen = base + offset; world and navigation mesh through the projection.
    void Initialize(glm::vec2 baseScreenPosition, const PlaneProj& planeProj);

    glm::vec2 ScreenPosition() const { return screenPos.value_or(glm::vec2(0.0f)); }
    void ScreenPosition(glm::vec2 value) { screenPos = value; }
    glm::vec3 WorldPosition() const { return worldPos.value_or(glm::vec3(0.0f)); }
    void WorldPosition(glm::vec3 value) { worldPos = value; }
    bool HasWorldPosition() const { return worldPos.has_value(); }
    glm::vec3 NavMeshPosition() const { return navMeshPos.value_or(glm::vec3(0.0f)); }
    void NavMeshPosition(glm::vec3 value) { navMeshPos = value; }
    glm::vec2 ScreenOffset() const { return screenOffset; }
    // Moves the screen position by the change of offset (when there is one) and recomputes the world and
    // navigation-mesh positions from it.
    void ScreenOffset(glm::vec2 value);
    // `forward`, first reset to down the screen when it is zero.
    glm::vec2 ScreenDirection();
    void ScreenDirection(glm::vec2 value) { forward = value; }
    glm::vec3 WorldDirection() { return ToPlane(ScreenDirection()); }
    glm::vec3 NavMeshDirection() { return ToPlane(ScreenDirection()); }

    glm::vec2 screenOffset{0.0f};
    glm::vec2 forward{0.0f, -1.0f};
    // A luggage item lies there.
    bool takenByLuggage = false;
    std::optional<glm::vec3> worldPos;
    std::optional<glm::vec3> navMeshPos;
    std::optional<glm::vec2> screenPos;

private:
    static glm::vec3 ToPlane(glm::vec2 direction) { return {direction.x, 0.0f, direction.y}; }
};

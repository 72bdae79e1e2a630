#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {

// A camera looking along its transform's forward axis (+z); orthographic with `orthographicSize` half the
// view's height in world units. Viewport points are fractions of the screen from the bottom left.
class Camera : public Component {
    ENGINE_TYPE(Camera, Component)
    void Describe(FieldVisitor& visitor) override;

    bool orthographic = true;
    float orthographicSize = 5.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;

    // The first enabled camera on an active object tagged "MainCamera"; none without.
    static Camera* main();
    // The screen's width over its height.
    float aspect() const;
    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
};

}  // namespace engine

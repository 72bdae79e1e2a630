#pragma once
#include <glm/glm.hpp>
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {

class RenderTexture;

// A camera looking along its transform's forward axis (+z), orthographic (`orthographicSize` is half the
// view's height in world units) or perspective (`fieldOfView` the vertical angle in degrees), over the whole
// screen. Screen points are pixels from the bottom left with z the distance along the view; viewport
// points are the same as fractions of the screen.
class Camera : public Component {
public:
    ENGINE_TYPE(Camera, Component)
    void Describe(FieldVisitor& visitor) override;
    // On and off the runtime's list of cameras that draw.
    void OnEnabled() override;
    void OnDisabled() override;

    bool orthographic = true;
    float orthographicSize = 5.0f;
    float fieldOfView = 60.0f;
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    int cullingMask = -1;  // layers drawn, one bit per layer
    float depth = 0.0f;    // cameras of higher depth draw later
    // What the screen is cleared to before the camera's view is drawn.
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    // Where the camera draws: a render texture (shown by a raw image), or the screen when none.
    Ref<RenderTexture> targetTexture;

    // The first camera of allCameras() whose object is tagged "MainCamera"; none without.
    static Camera* main();
    // The enabled cameras on active objects, by depth, then creation order.
    static std::vector<Camera*> allCameras();
    // The screen's size in pixels (the one place the cameras read it from).
    static glm::vec2 ScreenSize();

    float aspect() const;
    int pixelWidth() const;
    int pixelHeight() const;

    glm::vec3 WorldToViewportPoint(const glm::vec3& world) const;
    glm::vec3 ViewportToWorldPoint(const glm::vec3& viewport) const;
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    glm::vec3 ScreenToViewportPoint(const glm::vec3& screen) const;
    glm::vec3 ViewportToScreenPoint(const glm::vec3& viewport) const;
};

}  // namespace engine

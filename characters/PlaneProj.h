#pragma once
#include <glm/glm.hpp>

#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
}  // namespace engine

// The 2.5D projection between the screen plane (where a thing is drawn), the world (the screen point plus
// a depth derived from its height: lower on the screen is nearer the camera) and the navigation-mesh plane
// (horizontal at y = -Height/2, sharing the world's x and z). It sits on the camera's object, gives sorting
// orders from depth, and re-places every projected object when the screen ratio changes.
class PlaneProj : public KTN::Singleton<PlaneProj> {
public:
    ENGINE_TYPE(PlaneProj, KTN::Singleton<PlaneProj>)
    void Describe(engine::FieldVisitor& visitor) override;

    // Runs Setup.
    void OnEnabled() override;
    // Checks the camera, derives Depth from the object's z and the margin, sets the clip planes, Height 12.
    void Setup();
    // Re-places every projected object of the loaded scenes in the layers of the game parameters.
    void SetAllPositions();

    float Z(float y) const { return Depth * (y / Height - 0.5f); }
    float Y(float z) const { return Height * (z / Depth + 0.5f); }
    glm::vec3 ScreenToWorld(glm::vec2 screenPos) const { return {screenPos.x, screenPos.y, Z(screenPos.y)}; }
    glm::vec2 WorldToScreen(glm::vec3 worldPosition) const { return {worldPosition.x, worldPosition.y}; }
    glm::vec3 WorldToNavmesh(glm::vec3 world) const { return {world.x, -Height / 2.0f, world.z}; }
    glm::vec3 NavmeshToWorld(glm::vec3 navmesh) const { return {navmesh.x, Y(navmesh.z), navmesh.z}; }
    glm::vec3 ScreenToNavmesh(glm::vec2 screen) const { return {screen.x, -Height / 2.0f, Z(screen.y)}; }
    glm::vec3 NavmeshToScreen(glm::vec3 navmesh) const { return {navmesh.x, Y(navmesh.z), 0.0f}; }
    // The world position over the interface rectangle, relative to the rectangle's centre.
    glm::vec2 WorldToRect(glm::vec3 worldPosition, const engine::RectTransform* canvas);
    // -(int)(posZ * sortingOrderFactor), the product truncated toward zero.
    int GetSortingOrder(float posZ) const { return -static_cast<int>(posZ * sortingOrderFactor); }
    // Moves the transform from its (x, y) screen point to the world; returns the sorting order there.
    int SetPosition(engine::Transform* transform) const;

    // The projection's camera when a projection exists, else the main camera.
    static engine::Camera* GetMainCamera();
    // The camera of this object, looked up on first use.
    engine::Camera* myCamera();

    float Height = 0.0f;
    float Depth = 11.0f;
    float CameraMargin = 3.0f;
    float sortingOrderFactor = 10.0f;

private:
    engine::Ref<engine::Camera> cam;
};

// An empty marker of projectable positions.
class ProjectablePosition : public KTN::KTNComponent {
public:
    ENGINE_TYPE(ProjectablePosition, KTN::KTNComponent)
    engine::Ref<PlaneProj> proj;
};

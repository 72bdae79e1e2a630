/*
 * Keeps a per-runtime list of enabled cameras and converts points between world, viewport and
 * screen space. Enabling and disabling a camera edits the list, which the lookups then read
 * without searching the scene. World and screen points convert by way of viewport space, so the
 * projection math sits in just two methods, each the inverse of the other. Depth along the view
 * travels in z through every conversion.
 */
#include "engine/Camera.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

void Camera::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("orthographic", orthographic);
    v.Field("orthographicSize", orthographicSize);
    v.Field("fieldOfView", fieldOfView);
    v.Field("nearClipPlane", nearClipPlane);
    v.Field("farClipPlane", farClipPlane);
    v.Field("cullingMask", cullingMask);
    v.Field("depth", depth);
    v.Field("backgroundColor", backgroundColor);
}

glm::vec2 Camera::ScreenSize() {
    Runtime* runtime = Runtime::TryCurrent();
    // Without a runtime there is no input to ask, so a fixed portrait size stands in.
    return runtime ? runtime->GetInput().screenSize : glm::vec2(1080.0f, 1920.0f);
}

namespace {
// The enabled cameras on active objects of the current runtime, in the order they were enabled: what
// main() and allCameras() walk instead of searching the scene, as main() is asked several times a frame.
struct EnabledCameras {
    std::vector<Camera*> cameras;
};

// Depth first, then creation order (the object's instance id).
bool DrawsBefore(const Camera* a, const Camera* b) {
    // Equal depths fall through to the instance id, which keeps the order independent of when
    // cameras were enabled.
    if (a->depth != b->depth) return a->depth < b->depth;
    return a->GetSceneObject()->GetInstanceId() < b->GetSceneObject()->GetInstanceId();
}
}  // namespace

void Camera::OnEnabled() {
    std::vector<Camera*>& cameras = RuntimeLocal<EnabledCameras>::Get().cameras;
    // The search keeps a camera from being listed twice, whatever the number of enable calls.
    if (std::find(cameras.begin(), cameras.end(), this) == cameras.end()) cameras.push_back(this);
}

void Camera::OnDisabled() {
    // With no list there is nothing to remove, so none is created here.
    if (EnabledCameras* enabled = RuntimeLocal<EnabledCameras>::TryGet()) std::erase(enabled->cameras, this);
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    if (!Runtime::TryCurrent()) return out;
    // Sorting works on a copy, leaving the shared list in the order of enabling.
    if (const EnabledCameras* enabled = RuntimeLocal<EnabledCameras>::TryGet()) out = enabled->cameras;
    std::stable_sort(out.begin(), out.end(), DrawsBefore);
    return out;
}

Camera* Camera::main() {
    if (!Runtime::TryCurrent()) return nullptr;
    const EnabledCameras* enabled = RuntimeLocal<EnabledCameras>::TryGet();
    if (enabled == nullptr) return nullptr;
    Camera* first = nullptr;
    // A single pass keeps the earliest tagged camera, which avoids the copy and sort of
    // allCameras().
    for (Camera* camera : enabled->cameras)
        if (camera->GetSceneObject()->tag == "MainCamera" && (first == nullptr || DrawsBefore(camera, first)))
            first = camera;
    return first;
}

float Camera::aspect() const {
    const glm::vec2 size = ScreenSize();
    // A 1080 by 1920 screen gives 0.5625; a zero height gives 1 instead of a division by zero.
    return size.y > 0.0f ? size.x / size.y : 1.0f;
}

int Camera::pixelWidth() const {
    return static_cast<int>(ScreenSize().x);
}

int Camera::pixelHeight() const {
    return static_cast<int>(ScreenSize().y);
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const Transform* transform = GetTransform();
    // Undoes the position, then the rotation; the transform's scale plays no part.
    const glm::vec3 local = glm::inverse(transform->GetRotation()) * (world - transform->GetPosition());
    float halfHeight = orthographicSize;
    if (!orthographic) {
        // The visible half height grows with distance: at 60 degrees and z = 10 it is about 5.77.
        // At z = 0 it vanishes, so the center is returned before the divisions below.
        halfHeight = local.z * std::tan(glm::radians(fieldOfView) * 0.5f);
        if (halfHeight == 0.0f) return {0.5f, 0.5f, local.z};
    }
    const float halfWidth = halfHeight * aspect();
    // Orthographic with size 5 and aspect 0.5625, the half width is 2.8125, so a local x of
    // 1.40625 maps to 0.75.
    return {0.5f + local.x / (2.0f * halfWidth), 0.5f + local.y / (2.0f * halfHeight), local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const Transform* transform = GetTransform();
    // In perspective, z must hold the wanted distance: with z = 0 every viewport point lands on
    // the camera's own position.
    const float halfHeight =
        orthographic ? orthographicSize : viewport.z * std::tan(glm::radians(fieldOfView) * 0.5f);
    const float halfWidth = halfHeight * aspect();
    const glm::vec3 local((viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight,
                          viewport.z);
    return transform->GetPosition() + transform->GetRotation() * local;
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const glm::vec2 size = ScreenSize();
    // An axis of zero size yields 0, and z passes through unscaled.
    return {size.x > 0.0f ? screen.x / size.x : 0.0f, size.y > 0.0f ? screen.y / size.y : 0.0f, screen.z};
}

glm::vec3 Camera::ViewportToScreenPoint(const glm::vec3& viewport) const {
    const glm::vec2 size = ScreenSize();
    return {viewport.x * size.x, viewport.y * size.y, viewport.z};
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

}  // namespace engine

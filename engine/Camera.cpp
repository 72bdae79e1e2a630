#include "engine/Camera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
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
    return runtime ? runtime->GetInput().screenSize : glm::vec2(1080.0f, 1920.0f);
}

namespace {
// The cameras of a runtime that are enabled on active objects (OnEnabled ran and OnDisabled has not
// since), in creation order: by object, then by component.
struct EnabledCameras {
    std::vector<Camera*> cameras;
};

bool CreatedBefore(const Camera* a, const Camera* b) {
    const uint64_t objectA = a->GetSceneObject()->GetInstanceId(),
                   objectB = b->GetSceneObject()->GetInstanceId();
    return objectA != objectB ? objectA < objectB : a->GetInstanceId() < b->GetInstanceId();
}
}  // namespace

void Camera::OnEnabled() {
    auto& cameras = RuntimeLocal<EnabledCameras>::Get().cameras;
    if (std::find(cameras.begin(), cameras.end(), this) != cameras.end()) return;
    cameras.insert(std::upper_bound(cameras.begin(), cameras.end(), this, CreatedBefore), this);
}

void Camera::OnDisabled() {
    if (EnabledCameras* enabled = RuntimeLocal<EnabledCameras>::TryGet()) std::erase(enabled->cameras, this);
}

std::vector<Camera*> Camera::allCameras() {
    const EnabledCameras* enabled = RuntimeLocal<EnabledCameras>::TryGet();
    if (!enabled || !Runtime::TryCurrent()) return {};
    std::vector<Camera*> out = enabled->cameras;
    std::stable_sort(out.begin(), out.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return out;
}

Camera* Camera::main() {
    const EnabledCameras* enabled = RuntimeLocal<EnabledCameras>::TryGet();
    if (!enabled || !Runtime::TryCurrent()) return nullptr;
    // The first by depth, then creation order, of those tagged.
    Camera* found = nullptr;
    for (Camera* camera : enabled->cameras)
        if (camera->GetSceneObject()->tag == "MainCamera" && (!found || camera->depth < found->depth))
            found = camera;
    return found;
}

float Camera::aspect() const {
    const glm::vec2 size = ScreenSize();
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
    const glm::vec3 local = glm::inverse(transform->GetRotation()) * (world - transform->GetPosition());
    float halfHeight = orthographicSize;
    if (!orthographic) {
        halfHeight = local.z * std::tan(glm::radians(fieldOfView) * 0.5f);
        if (halfHeight == 0.0f) return {0.5f, 0.5f, local.z};
    }
    const float halfWidth = halfHeight * aspect();
    return {0.5f + local.x / (2.0f * halfWidth), 0.5f + local.y / (2.0f * halfHeight), local.z};
}

glm::vec3 Camera::ViewportToWorldPoint(const glm::vec3& viewport) const {
    const Transform* transform = GetTransform();
    const float halfHeight =
        orthographic ? orthographicSize : viewport.z * std::tan(glm::radians(fieldOfView) * 0.5f);
    const float halfWidth = halfHeight * aspect();
    const glm::vec3 local((viewport.x - 0.5f) * 2.0f * halfWidth, (viewport.y - 0.5f) * 2.0f * halfHeight,
                          viewport.z);
    return transform->GetPosition() + transform->GetRotation() * local;
}

glm::vec3 Camera::ScreenToViewportPoint(const glm::vec3& screen) const {
    const glm::vec2 size = ScreenSize();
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

#include "engine/Camera.h"

#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

void Camera::Describe(FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("orthographic", orthographic);
    visitor.Field("orthographicSize", orthographicSize);
    visitor.Field("nearClipPlane", nearClipPlane);
    visitor.Field("farClipPlane", farClipPlane);
}

Camera* Camera::main() {
    for (Camera* camera : Runtime::Current().FindObjectsOfType<Camera>())
        if (camera->IsEnabled() && camera->GetSceneObject()->tag == "MainCamera") return camera;
    return nullptr;
}

float Camera::aspect() const {
    const glm::vec2 screen = Runtime::Current().GetInput().screenSize;
    return screen.y > 0.0f ? screen.x / screen.y : 1.0f;
}

glm::vec3 Camera::WorldToViewportPoint(const glm::vec3& world) const {
    const Transform* transform = GetTransform();
    const glm::vec3 local = glm::inverse(transform->GetRotation()) * (world - transform->GetPosition());
    const float halfHeight = orthographicSize;
    const float halfWidth = orthographicSize * aspect();
    return {local.x / (2.0f * halfWidth) + 0.5f, local.y / (2.0f * halfHeight) + 0.5f, local.z};
}

}  // namespace engine

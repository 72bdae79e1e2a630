/*
 * Adds a small turn to the local rotation every frame, measured in unscaled time.
 */
#include "app/ui/AutoRotateUnscaled.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/FieldVisitor.h"
#include "engine/Time.h"
#include "engine/Transform.h"

void AutoRotateUnscaled::Describe(engine::FieldVisitor& v) {
    engine::Component::Describe(v);
    v.Field("axis", axis);
    v.Field("speed", speed);
}

void AutoRotateUnscaled::OnFrame() {
    // The order must match the values of rotationAxis.
    static constexpr glm::vec3 kAxes[] = {{0.0f, 0.0f, 1.0f}, {1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, 0.0f}};
    const int index = static_cast<int>(axis);
    if (index < 0 || index > 2) return;
    engine::Transform* transform = GetTransform();
    const float degrees = speed * engine::Time::UnscaledDeltaTime();
    // Multiplying on the right turns about the object's own axis; 360 degrees per second over 0.02
    // s adds 7.2 degrees.
    transform->localRotation = transform->localRotation * glm::angleAxis(glm::radians(degrees), kAxes[index]);
}

/*
 * Describes a carried prop's fields and lets it go from its carrier's hand.
 */
#include "story/AnimationProp.h"

#include "characters/Character.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

void AnimationProp::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("template", template_);
    visitor.Field("locked", locked);
    visitor.Field("id", id);
}

void AnimationProp::Drop(const glm::vec3& shift) {
    engine::Transform* transform = GetTransform();
    // Detached first, so that the scale below is no longer multiplied by the carrier's, and the
    // shift starts from where the hand held it.
    transform->SetParent(nullptr, true);
    carrier = nullptr;
    transform->SetEulerAngles({0.0f, 180.0f, 0.0f});
    transform->localScale = glm::vec3(1.1f);
    transform->SetPosition(transform->GetPosition() + shift);
}

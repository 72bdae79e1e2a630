/*
 * Moves the shadow late in the frame, taking only x from the pelvis. Without both references it
 * stays where it is.
 */
#include "characters/CharacterShadow.h"

#include "engine/FieldVisitor.h"
#include "engine/Transform.h"

void CharacterShadow::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("character", character);
    visitor.Field("pelvis", pelvis);
}

void CharacterShadow::OnLateFrame() {
    if (!character || !pelvis) return;
    const glm::vec3 at = character->GetPosition();
    GetTransform()->SetPosition({pelvis->GetPosition().x, at.y, at.z});
}

/*
 * Makes a head group follow a bone without being its child, and can fit the head's outline width
 * to its scale.
 */
#include "characters/HeadGroup.h"

#include "engine/FieldVisitor.h"
#include "engine/Material.h"
#include "engine/Transform.h"

namespace {
float Mean(const glm::vec3& v) {
    return (v.x + v.y + v.z) / 3.0f;
}
}  // namespace

int HeadGroup::outlineWidthHash() {
    static const int id = engine::Material::PropertyToId("_OutlineWidth");
    return id;
}

void HeadGroup::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("theParent", theParent);
    visitor.Field("scaleCompensate", scaleCompensate);
    visitor.Field("skeletonScaleBone", skeletonScaleBone);
    visitor.Field("head", head);
    visitor.Field("headMaterial", headMaterial);
    visitor.Field("bodyMaterial", bodyMaterial);
}

void HeadGroup::OnCreated() {
    // Copied once at creation; later changes of the bone's scale are not followed.
    if (!scaleCompensate && skeletonScaleBone) GetTransform()->localScale = skeletonScaleBone->localScale;
}

// Copies position and rotation but not scale, which stays as OnCreated left it.
void HeadGroup::OnLateFrame() {
    engine::Transform* parent = theParent.Get();
    if (parent == nullptr) return;
    GetTransform()->SetPosition(parent->GetPosition());
    GetTransform()->SetRotation(parent->GetRotation());
}

void HeadGroup::AutoCorrectHeadOutlineWidth() {
    if (headMaterial == nullptr || bodyMaterial == nullptr || !head) return;
    // With mean scales 2 for the group and 1.5 for the head, the product is 3, and a body width of
    // 0.06 becomes 0.02 on the head. A zero product is refused below because it is the divisor.
    const float scale = Mean(GetTransform()->localScale) * Mean(head->localScale);
    if (scale == 0.0f) return;
    headMaterial->SetFloat(outlineWidthHash(), bodyMaterial->GetFloat(outlineWidthHash()) / scale);
}

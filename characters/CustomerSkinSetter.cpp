/*
 * Puts the materials chosen by skinIndex on the head and the body. This is repeated on each
 * OnFrame, so a changed index shows without any further call.
 */
#include "characters/CustomerSkinSetter.h"

#include "engine/FieldVisitor.h"
#include "engine/Material.h"
#include "engine/MeshRenderer.h"

namespace {
void Dress(engine::SkinnedMeshRenderer* renderer, const std::vector<engine::Material*>& materials,
           int index) {
    // An index outside the list leaves the renderer's material as it is. The two lists are checked
    // separately: with 3 head and 2 body materials, index 2 changes only the head.
    if (renderer == nullptr || index < 0 || index >= static_cast<int>(materials.size())) return;
    renderer->SetSharedMaterial(materials[index]);
}
}  // namespace

void CustomerSkinSetter::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("head", head);
    visitor.Field("body", body);
    visitor.Field("headMaterials", headMaterials);
    visitor.Field("bodyMaterials", bodyMaterials);
    visitor.Field("skinIndex", skinIndex);
}

void CustomerSkinSetter::OnFrame() {
    Dress(head.Get(), headMaterials, skinIndex);
    Dress(body.Get(), bodyMaterials, skinIndex);
}

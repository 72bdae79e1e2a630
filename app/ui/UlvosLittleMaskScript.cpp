/*
 * Looks the mask's parent up by name on enabling and keeps the reference, so that disabling
 * switches off the child of that same object without a new search.
 */
#include "app/ui/UlvosLittleMaskScript.h"

#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace {
void SetFirstChildActive(engine::SceneObject* parent, bool active) {
    engine::Transform* transform = parent->GetTransform();
    // A parent without children is left alone.
    if (transform->ChildCount() > 0) transform->GetChild(0)->GetSceneObject()->SetActive(active);
}
}  // namespace

void UlvosLittleMaskScript::OnEnabled() {
    mask = engine::Runtime::Current().FindObject("UlvoMaskParent");
    if (mask) SetFirstChildActive(mask.Get(), true);
}

void UlvosLittleMaskScript::OnDisabled() {
    if (mask) SetFirstChildActive(mask.Get(), false);
}

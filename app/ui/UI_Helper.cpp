/*
 * Copies a template's object under a new parent and then writes the template's rectangle layout
 * onto the copy, so that the layout does not depend on what instantiation under that parent made
 * of it.
 */
#include "app/ui/UI_Helper.h"

#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace KTN {

void UI_Helper::ApplyRectTransformOnSceneObject(engine::SceneObject* sceneObject,
                                                const engine::RectTransform* source) {
    if (!sceneObject || !source) return;
    auto* target = sceneObject->GetComponent<engine::RectTransform>();
    if (!target) return;
    // Anchors go first because offsets are measured from them; offsets set earlier would describe
    // a different rectangle once the anchors changed. The pivot is not copied.
    target->anchorMin = source->anchorMin;
    target->anchorMax = source->anchorMax;
    target->SetOffsetMax(source->offsetMax());
    target->SetOffsetMin(source->offsetMin());
    target->SetAnchoredPosition(source->anchoredPosition());
}

engine::Component* UI_Helper::PopUITemplateWithAnchors(const engine::Component* uiTemplate,
                                                       engine::Transform* parent) {
    if (!uiTemplate) return nullptr;
    engine::Component* copy = engine::InstantiateComponent(uiTemplate, parent);
    if (!copy) return nullptr;
    const engine::SceneObject* original = uiTemplate->GetSceneObject();
    ApplyRectTransformOnSceneObject(copy->GetSceneObject(),
                                    original ? original->GetComponent<engine::RectTransform>() : nullptr);
    // A template without a rectangle transform still yields its copy, just without the layout
    // step.
    return copy;
}

}  // namespace KTN

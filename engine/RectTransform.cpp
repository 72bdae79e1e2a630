#include "engine/RectTransform.h"

#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

namespace {
// The parent element's rectangle; empty when the parent object is no interface element.
Rect ParentRect(const RectTransform& element) {
    const SceneObject* object = element.GetSceneObject();
    const SceneObject* parent = object ? object->ParentObject() : nullptr;
    const RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
    return parentRect ? parentRect->rect() : Rect{};
}
}  // namespace

void RectTransform::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("anchorMin", anchorMin);
    v.Field("anchorMax", anchorMax);
    v.Field("pivot", pivot);
    v.Field("sizeDelta", sizeDelta);
}

Rect RectTransform::rect() const {
    const glm::vec2 size = sizeDelta + ParentRect(*this).size() * (anchorMax - anchorMin);
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

glm::vec2 RectTransform::AnchorReference() const {
    const Rect parent = ParentRect(*this);
    return parent.position() + parent.size() * (anchorMin + (anchorMax - anchorMin) * pivot);
}

glm::vec2 RectTransform::anchoredPosition() const {
    const Transform* transform = GetTransform();
    const glm::vec2 local = transform ? glm::vec2(transform->localPosition) : glm::vec2(0.0f);
    return local - AnchorReference();
}

void RectTransform::SetAnchoredPosition(const glm::vec2& position) {
    Transform* transform = GetTransform();
    if (!transform) return;
    const glm::vec2 local = AnchorReference() + position;
    transform->localPosition.x = local.x;
    transform->localPosition.y = local.y;
}

void RectTransform::GetWorldCorners(glm::vec3 corners[4]) const {
    const Rect r = rect();
    const glm::vec3 local[4] = {{r.xMin(), r.yMin(), 0.0f},
                                {r.xMin(), r.yMax(), 0.0f},
                                {r.xMax(), r.yMax(), 0.0f},
                                {r.xMax(), r.yMin(), 0.0f}};
    const Transform* transform = GetTransform();
    for (int i = 0; i < 4; ++i) corners[i] = transform ? transform->TransformPoint(local[i]) : local[i];
}

}  // namespace engine

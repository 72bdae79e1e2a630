/*
 * Answers what the groups and masks above an interface element do to it, and fits panels to the
 * screen's safe area. The group queries share one upward walk that starts at the element itself,
 * each supplying its own step and stopping rule. Panels enlist in a registry while enabled, so
 * that they can be refreshed together later.
 */
#include "engine/CanvasGroup.h"

#include "engine/Camera.h"
#include "engine/FieldVisitor.h"
#include "engine/InterfaceRegistry.h"
#include "engine/RectTransform.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"

namespace engine {

namespace {
// Calls `visit` for each enabled group from `object` up, stopping after one that ignores its parents or
// when `visit` answers false.
template <class Visit>
void ForEachGroup(const SceneObject* object, Visit visit) {
    for (const SceneObject* up = object; up; up = up->ParentObject())
        for (CanvasGroup* group : up->GetComponents<CanvasGroup>()) {
            // A disabled group is passed over entirely, so its ignoreParentGroups does not end the
            // walk either.
            if (!group->IsEnabled()) continue;
            if (!visit(*group) || group->ignoreParentGroups) return;
        }
}
}  // namespace

void CanvasGroup::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("alpha", alpha);
    v.Field("interactable", interactable);
    v.Field("blocksRaycasts", blocksRaycasts);
    v.Field("ignoreParentGroups", ignoreParentGroups);
}

float CanvasGroup::AlphaAt(const SceneObject* object) {
    float alpha = 1.0f;
    // Opacities multiply: a group at 0.5 inside another at 0.5 gives 0.25. Without groups the
    // result stays 1.
    ForEachGroup(object, [&](const CanvasGroup& g) {
        alpha *= g.alpha;
        return true;
    });
    return alpha;
}

bool CanvasGroup::InteractableAt(const SceneObject* object) {
    bool result = true;
    // The assignment is also the visitor's answer, so the first group that refuses ends the walk
    // with false.
    ForEachGroup(object, [&](const CanvasGroup& g) { return result = g.interactable; });
    return result;
}

bool CanvasGroup::BlocksRaycastsAt(const SceneObject* object) {
    bool result = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return result = g.blocksRaycasts; });
    return result;
}

void SafeAreaPanel::OnEnabled() {
    InterfaceRegistry::Enlist(&InterfaceRegistry::safeAreaPanels, this);
    // Fits the panel at once instead of leaving it stale until the next shared refresh.
    Refresh();
}

void SafeAreaPanel::OnDisabled() {
    InterfaceRegistry::Delist(&InterfaceRegistry::safeAreaPanels, this);
}

void SafeAreaPanel::Refresh() {
    RectTransform* rect = GetComponent<RectTransform>();
    const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
    if (!rect || width <= 0.0f || height <= 0.0f) return;
    const Rect safe = Screen::safeArea();
    // Anchors are fractions of the screen: a safe area from y = 100 to 1900 on a height of 2000
    // gives 0.05 and 0.95. The early return above keeps these divisions from meeting a zero size.
    rect->anchorMin = {safe.xMin() / width, safe.yMin() / height};
    rect->anchorMax = {safe.xMax() / width, safe.yMax() / height};
    rect->sizeDelta = {0.0f, 0.0f};
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

void Mask::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("showMaskGraphic", showMaskGraphic);
}

// The point must lie inside every enabled mask from the object up, its own included. A mask
// without a rectangle restricts nothing.
bool Mask::PassesMasks(const SceneObject* object, glm::vec2 screen, const Camera* camera) {
    for (const SceneObject* up = object; up; up = up->ParentObject()) {
        const Mask* mask = up->GetComponent<Mask>();
        if (!mask || !mask->IsEnabled()) continue;
        const RectTransform* rect = up->GetComponent<RectTransform>();
        if (rect && !rect->ContainsScreenPoint(screen, camera)) return false;
    }
    return true;
}

}  // namespace engine

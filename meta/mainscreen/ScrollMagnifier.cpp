/*
 * Toggles an item between its normal place in a list and an enlarged state on top of it. MagnifyIn
 * saves the sibling index that MagnifyOut restores, so the two must alternate, which OnClick
 * ensures through the magnified flag.
 */
#include "meta/mainscreen/ScrollMagnifier.h"

#include "engine/FieldVisitor.h"
#include "engine/Layout.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Tween.h"

void ScrollMagnifier::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("magnifyScale", magnifyScale);
    v.Field("magnifyTime", magnifyTime);
    v.Field("blocker", blocker);
}

engine::Routine ScrollMagnifier::OnFirstFrame() {
    // The grid is looked up on the direct parent; without one, magnifying still works and only the
    // layout steps are skipped.
    if (engine::Transform* parent = GetTransform()->GetParent())
        grid = parent->GetSceneObject()->GetComponent<engine::GridLayout>();
    return KTNComponent::OnFirstFrame();
}

void ScrollMagnifier::OnClick() {
    magnified ? MagnifyOut() : MagnifyIn();
}

void ScrollMagnifier::MagnifyIn() {
    // The grid goes off before the reordering, otherwise it would lay the item out again as the
    // last cell.
    if (engine::GridLayout* layout = grid.Get()) layout->SetEnabled(false);
    siblingIndex = GetTransform()->GetSiblingIndex();
    GetTransform()->SetAsLastSibling();
    if (engine::SceneObject* cover = blocker.Get()) cover->SetActive(true);
    engine::Tweens::ScaleTo(GetTransform(), magnifyScale, magnifyTime);
    magnified = true;
}

void ScrollMagnifier::MagnifyOut() {
    // The old index comes back before the grid is enabled, so the grid lays out the original
    // order.
    GetTransform()->SetSiblingIndex(siblingIndex);
    if (engine::GridLayout* layout = grid.Get()) layout->SetEnabled(true);
    if (engine::SceneObject* cover = blocker.Get()) cover->SetActive(false);
    engine::Tweens::ScaleTo(GetTransform(), glm::vec3(1.0f), magnifyTime);
    magnified = false;
}

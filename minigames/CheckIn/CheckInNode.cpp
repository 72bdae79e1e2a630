/*
 * Keeps one check box's visible parts in step with its state and links it to the window that owns
 * it. Init stores the window and connects the button, so it must run before a tap can count; a tap
 * then goes through OnClick into the window's NodeClick. The Shift methods hang the parts under
 * places the caller picks.
 */
#include "minigames/CheckIn/CheckInNode.h"

#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "minigames/core/MiniGameWindow.h"

void CheckInNode::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("Rect", Rect);
    visitor.Field("CheckBoxHint", CheckBoxHint);
    visitor.Field("Sign", Sign);
    visitor.Field("TopSign", TopSign);
    visitor.Field("CheckInBoxRect", CheckInBoxRect);
    visitor.Field("Button", Button);
    visitor.Field("LongSign", LongSign);
    visitor.Field("CheckBoxRect", CheckBoxRect);
}

namespace {
void Show(engine::SceneObject* object, bool shown) {
    if (object != nullptr) object->SetActive(shown);
}
}  // namespace

void CheckInNode::Init(MiniGameWindow* minigame) {
    game = minigame;
    Show(CheckBoxHint, true);
    Show(Sign, false);
    Show(TopSign, false);
    // This adds a listener and replaces none, so a second Init on the same node would make one tap
    // run OnClick twice.
    if (Button != nullptr) Button->onClick.AddListener([this] { OnClick(); });
}

void CheckInNode::OnClick() {
    // Set before NodeClick is called, because the clipboard window reads it there to decide
    // whether its page is complete.
    Checked = true;
    Show(CheckBoxHint, false);
    Show(Sign, true);
    Show(TopSign, true);
    if (game != nullptr) game->NodeClick(this);
}

void CheckInNode::DisableSign() {
    Show(Sign, false);
}

void CheckInNode::ShiftCheckBox(float value) {
    if (CheckBoxRect == nullptr) return;
    const glm::vec2 at = CheckBoxRect->anchoredPosition();
    CheckBoxRect->SetAnchoredPosition({at.x, at.y + value});
}

void CheckInNode::ShiftCheckBox(engine::RectTransform* parent) {
    if (CheckBoxRect == nullptr || parent == nullptr) return;
    // Parent first: the anchored position is relative to the parent, so the zero set next refers
    // to the new one.
    CheckBoxRect->GetTransform()->SetParent(parent->GetTransform());
    CheckBoxRect->SetAnchoredPosition({0.0f, 0.0f});
}

void CheckInNode::ShiftMarks(engine::RectTransform* parent) {
    if (parent == nullptr) return;
    if (Sign != nullptr)
        if (auto* sign = Sign->GetComponent<engine::RectTransform>()) {
            sign->GetTransform()->SetParent(parent->GetTransform());
            sign->SetAnchoredPosition({40.0f, 0.0f});
        }
    if (CheckInBoxRect != nullptr) {
        CheckInBoxRect->GetTransform()->SetParent(parent->GetTransform());
        CheckInBoxRect->SetAnchoredPosition({0.0f, 0.0f});
    }
}

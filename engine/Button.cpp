/*
 * Keeps the pressed and hovered state of controls and runs a button's listeners on a click. A
 * press counts only for the primary button on an interactable control, and it also moves the event
 * system's selection to that object.
 */
#include "engine/Button.h"

#include "engine/CanvasGroup.h"
#include "engine/EventSystem.h"
#include "engine/FieldVisitor.h"

namespace engine {

void Selectable::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("interactable", interactable);
}

void Button::Describe(FieldVisitor& v) {
    Selectable::Describe(v);
    v.Field("onClick", onClick);
}

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAt(GetSceneObject());
}

void Selectable::OnPointerDown(PointerEventData& data) {
    if (data.button != PointerButton::Primary || !IsInteractable()) return;
    pointerDown = true;
    EventSystem::current().SetSelected(GetSceneObject());
}

void Selectable::OnPointerUp(PointerEventData& data) {
    // Interactability is not asked here, so a control switched off during a press still drops its
    // pressed state.
    if (data.button == PointerButton::Primary) pointerDown = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside = false;
}

void Button::OnPointerClick(PointerEventData& data) {
    // Checked afresh at the click, as the state may have changed since the press.
    if (data.button != PointerButton::Primary || !IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

}  // namespace engine

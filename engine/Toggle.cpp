/*
 * Turns clicks, presses and drags into the values of a toggle, a slider and a scrollbar. In each,
 * the plain setter stores through its WithoutNotify twin and raises onValueChanged only on a
 * change. For the slider and the scrollbar, the pointer handlers turn the screen position into a
 * fraction of the control's rectangle and end in that same setter, so dragging and code follow one
 * path.
 */
#include "engine/Toggle.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"

namespace engine {

void Toggle::Describe(FieldVisitor& v) {
    Selectable::Describe(v);
    v.Field("graphic", graphic);
    v.Field("isOn", on);
}

void Toggle::SetIsOn(bool value) {
    if (value == on) return;
    SetIsOnWithoutNotify(value);
    // Runs after the value and the tick are updated, so a listener that reads isOn() gets the new
    // state.
    onValueChanged.Invoke(on);
}

void Toggle::SetIsOnWithoutNotify(bool value) {
    on = value;
    if (Graphic* tick = graphic.Get()) tick->SetEnabled(on);
}

void Toggle::OnPointerClick(PointerEventData& data) {
    if (data.button != PointerButton::Primary || !IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!on);
}

void Slider::Describe(FieldVisitor& v) {
    Selectable::Describe(v);
    v.Field("minValue", minValue);
    v.Field("maxValue", maxValue);
    v.Field("wholeNumbers", wholeNumbers);
    v.Field("value", current);
}

float Slider::Clamped(float value) const {
    // The ends may be given in reverse; std::clamp needs them in order.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::SetValue(float value) {
    const float before = current;
    SetValueWithoutNotify(value);
    // Compares stored values, not the request: asking for 5 on a 0..1 slider already at 1 raises
    // nothing.
    if (current != before) onValueChanged.Invoke(current);
}

void Slider::SetValueWithoutNotify(float value) {
    current = Clamped(value);
}

float Slider::normalizedValue() const {
    // Works for reversed ends too: from 10 to 0, a value of 7.5 gives -2.5 / -10 = 0.25. Equal
    // ends would divide by zero.
    return maxValue == minValue ? 0.0f : (current - minValue) / (maxValue - minValue);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(fraction, 0.0f, 1.0f));
}

void Slider::SetFromPointer(const PointerEventData& data) {
    if (data.button != PointerButton::Primary || !IsActiveAndEnabled() || !IsInteractable()) return;
    const RectTransform* rect = GetComponent<RectTransform>();
    glm::vec2 local;
    if (!rect || !rect->ScreenPointToLocalPoint(data.position, data.pressEventCamera, local)) return;
    const Rect r = rect->rect();
    // With xMin -100 and width 200, a pointer at -50 gives 0.25; past either end,
    // SetNormalizedValue clamps it.
    if (r.width > 0.0f) SetNormalizedValue((local.x - r.xMin()) / r.width);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    SetFromPointer(data);
}

void Slider::OnBeginDrag(PointerEventData& data) {
    SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    SetFromPointer(data);
}

void Scrollbar::Describe(FieldVisitor& v) {
    Selectable::Describe(v);
    v.Field("direction", direction);
    v.Field("handleRect", handleRect);
    v.Field("value", current);
    v.Field("size", handleSize);
}

void Scrollbar::SetValue(float value) {
    const float before = current;
    SetValueWithoutNotify(value);
    if (current != before) onValueChanged.Invoke(current);
}

void Scrollbar::SetValueWithoutNotify(float value) {
    current = std::clamp(value, 0.0f, 1.0f);
    PlaceHandle();
}

void Scrollbar::SetSize(float value) {
    handleSize = std::clamp(value, 0.0f, 1.0f);
    PlaceHandle();
}

void Scrollbar::PlaceHandle() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    const int axis = Axis();
    // The handle covers handleSize of the bar, so its start can travel only over the rest: value
    // 0.5 and size 0.2 give 0.5 * 0.8 = 0.4, and the handle spans 0.4 to 0.6.
    const float start = current * (1.0f - handleSize);
    handle->anchorMin[axis] = start;
    handle->anchorMax[axis] = start + handleSize;
    handle->anchorMin[1 - axis] = 0.0f;
    handle->anchorMax[1 - axis] = 1.0f;
    handle->sizeDelta = {0.0f, 0.0f};
    handle->SetAnchoredPosition({0.0f, 0.0f});
}

namespace {
// The pointer's position along the bar as a fraction of its length.
bool AlongBar(const Scrollbar& bar, const PointerEventData& data, int axis, float& fraction) {
    const RectTransform* rect = bar.GetComponent<RectTransform>();
    glm::vec2 local;
    if (!rect || !rect->ScreenPointToLocalPoint(data.position, data.pressEventCamera, local)) return false;
    const Rect r = rect->rect();
    const float length = r.size()[axis];
    if (length <= 0.0f) return false;
    fraction = (local[axis] - r.position()[axis]) / length;
    return true;
}
}  // namespace

// Beginning a drag changes no value; it only fixes the offset that OnDrag subtracts.
void Scrollbar::OnBeginDrag(PointerEventData& data) {
    float at;
    if (data.button != PointerButton::Primary || !IsInteractable() || !AlongBar(*this, data, Axis(), at))
        return;
    // Grabbed inside the handle, it keeps that spot under the pointer; elsewhere, its centre.
    const float start = current * (1.0f - handleSize);
    grabOffset = at >= start && at <= start + handleSize ? at - start : handleSize / 2.0f;
}

void Scrollbar::OnDrag(PointerEventData& data) {
    float at;
    if (data.button != PointerButton::Primary || !IsInteractable() || !AlongBar(*this, data, Axis(), at))
        return;
    // Reverses the start worked out in PlaceHandle: a pointer at 0.7 with offset 0.1 and size 0.2
    // gives 0.6 / 0.8 = 0.75. A handle that fills the bar has no room to move and would divide by
    // zero.
    if (handleSize < 1.0f) SetValue((at - grabOffset) / (1.0f - handleSize));
}

}  // namespace engine

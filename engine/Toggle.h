#pragma once
#include "engine/Button.h"

namespace engine {

class Graphic;

// A control that is on or off; a click turns it over and raises onValueChanged. Its graphic (a tick) is
// shown only while it is on.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    ENGINE_TYPE(Toggle, Selectable)
    void Describe(FieldVisitor& visitor) override;

    Ref<Graphic> graphic;
    Listeners<bool> onValueChanged;

    bool isOn() const { return on; }
    // Raises onValueChanged when the value changes.
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);
    void OnPointerClick(PointerEventData& data) override;

private:
    bool on = true;
};

// A control whose value runs between two ends, set by pressing or dragging along its rectangle (left to
// right). Values are clamped to the range, and rounded with wholeNumbers.
class Slider : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    ENGINE_TYPE(Slider, Selectable)
    void Describe(FieldVisitor& visitor) override;

    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    Listeners<float> onValueChanged;

    float value() const { return current; }
    // Raises onValueChanged when the value changes.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range.
    float normalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    float Clamped(float value) const;
    void SetFromPointer(const PointerEventData& data);
    float current = 0.0f;
};

}  // namespace engine

#pragma once
#include "engine/Button.h"

namespace engine {

class Graphic;
class RectTransform;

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

// A bar with a handle whose size shows the visible part of a scrolled content and whose position, 0..1
// from the left or the bottom, the value. Dragging the handle along the bar sets the value.
class Scrollbar : public Selectable, public IDragHandler, public IBeginDragHandler {
public:
    ENGINE_TYPE(Scrollbar, Selectable)
    void Describe(FieldVisitor& visitor) override;

    enum class Direction { LeftToRight, BottomToTop };
    Direction direction = Direction::BottomToTop;
    Ref<RectTransform> handleRect;
    Listeners<float> onValueChanged;

    float value() const { return current; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float size() const { return handleSize; }
    void SetSize(float value);

    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;

private:
    void PlaceHandle();
    int Axis() const { return direction == Direction::LeftToRight ? 0 : 1; }
    float current = 0.0f;
    float handleSize = 0.2f;
    float grabOffset = 0.0f;  // where in the handle the drag began, in the bar's units
};

}  // namespace engine

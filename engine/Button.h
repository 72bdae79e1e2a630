#pragma once
#include "engine/Component.h"
#include "engine/Listeners.h"
#include "engine/PointerEvents.h"
#include "engine/TypeInfo.h"

namespace engine {

// Base of the controls: they take pointer events only while interactable, and while every canvas group
// above them lets them. A control takes the press of the pointer over it and becomes the selected element.
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    ENGINE_TYPE(Selectable, Component)
    void Describe(FieldVisitor& visitor) override;

    bool interactable = true;
    bool IsInteractable() const;
    // The primary button went down on the control and is not yet up; the pointer is over it.
    bool isPointerDown() const { return pointerDown; }
    bool isPointerInside() const { return pointerInside; }

    void OnPointerDown(PointerEventData& data) override;
    void OnPointerUp(PointerEventData& data) override;
    void OnPointerEnter(PointerEventData& data) override;
    void OnPointerExit(PointerEventData& data) override;

private:
    bool pointerDown = false;
    bool pointerInside = false;
};

// A control that calls its click listeners when clicked; scene data sets its calls in "onClick".
class Button : public Selectable, public IPointerClickHandler {
public:
    ENGINE_TYPE(Button, Selectable)
    void Describe(FieldVisitor& visitor) override;
    Listeners<> onClick;
    void OnPointerClick(PointerEventData& data) override;
};

}  // namespace engine

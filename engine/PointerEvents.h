#pragma once
#include <glm/glm.hpp>

#include "engine/Input.h"

namespace engine {

class Camera;
class Canvas;
class Graphic;
class SceneObject;

// One graphic under a screen point.
struct RaycastResult {
    SceneObject* object = nullptr;  // the graphic's object
    Graphic* graphic = nullptr;
    Canvas* canvas = nullptr;  // the graphic's canvas
    int sortingOrder = 0;      // the order it was ranked by
    glm::vec3 worldPosition{0.0f};
    bool IsValid() const { return object != nullptr; }
};

// What a pointer event handler is told.
struct PointerEventData {
    glm::vec2 position{0.0f};       // screen pixels now
    glm::vec2 delta{0.0f};          // change since the last frame
    glm::vec2 pressPosition{0.0f};  // where the press began
    PointerButton button = PointerButton::Primary;
    RaycastResult pointerCurrentRaycast;  // the topmost hit now
    RaycastResult pointerPressRaycast;    // the topmost hit at the press
    SceneObject* pointerEnter = nullptr;  // the object hovered (the topmost hit)
    SceneObject* pointerPress = nullptr;  // the object that took the press (or would take the click)
    SceneObject* pointerDrag = nullptr;   // the object that takes the drag
    Camera* pressEventCamera = nullptr;   // the camera of the pressed canvas (none for an overlay)
    bool dragging = false;
    bool eligibleForClick = false;
};

// The handlers an interface component implements to hear the pointer.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& data) = 0;
};
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& data) = 0;
};
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& data) = 0;
};
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& data) = 0;
};
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& data) = 0;
};
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& data) = 0;
};
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& data) = 0;
};
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& data) = 0;
};
class IDropHandler {
public:
    virtual ~IDropHandler() = default;
    virtual void OnDrop(PointerEventData& data) = 0;
};

}  // namespace engine

#pragma once
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "engine/Object.h"
#include "engine/PointerEvents.h"

namespace engine {

class Runtime;

// Turns the pointer into interface events, once a frame in the input phase of its runtime.
//
// A hit is an enabled raycast-target graphic under the point, on an enabled canvas whose nearest hit
// tester is enabled, inside every mask above it and under no canvas group that stops raycasts. Hits are
// ranked topmost first: overlay canvases over the others, then higher sorting order, then later in the
// hierarchy (a child over its parent, a later sibling over an earlier one).
//
// An event goes to every handler of its kind on the nearest object, from the hit up through its parents,
// that has one; the handlers of a non-interactable control, or under a non-interactable group, are not
// called and the event goes no further. Enter and exit follow the topmost hit, also while a button is
// held. A drag begins once the pointer is `pixelDragThreshold` pixels from the press; a release gives
// up, then click (when the release is over the object that took the press and no drag began), drop and
// end drag, in that order.
class EventSystem {
public:
    // The current runtime's event system, made on first use.
    static EventSystem& current();
    EventSystem();
    ~EventSystem();

    int pixelDragThreshold = 10;

    // Every hit at a screen point, topmost first.
    std::vector<RaycastResult> RaycastAll(glm::vec2 screen) const;
    // Some interface element is under the pointer.
    bool IsPointerOverInterface() const;

    SceneObject* currentSelected() const;
    void SetSelected(SceneObject* object);

    // The pointer as it was last processed (primary button).
    const PointerEventData& pointerData() const { return pointers[0]; }

    void Step(Runtime& runtime);

private:
    struct Scratch;
    // Every hit at a screen point into `hits`, topmost first.
    void Raycast(glm::vec2 screen, std::vector<RaycastResult>& hits) const;
    void ProcessButton(int index, const Input& input, const RaycastResult& top);
    void UpdateHover(PointerEventData& data, SceneObject* hovered);

    // What a button's press holds between frames (the objects may be destroyed meanwhile).
    struct Press {
        Ref<SceneObject> press, drag;
    };
    PointerEventData pointers[2];
    Press presses[2];
    std::vector<Ref<SceneObject>> hovered;  // the objects entered, innermost first
    Ref<SceneObject> selected;
    glm::vec2 lastPosition{0.0f};
    bool hasLastPosition = false;
    // What raycasts and hover updates reuse from frame to frame.
    std::unique_ptr<Scratch> scratch;
};

}  // namespace engine

#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {

class Camera;

// Where a canvas shows its elements: over the screen, in front of a camera, or in the world.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a group of interface elements, and its drawing order among the other canvases. A root
// overlay canvas spans the screen: its rectangle is the screen's size divided by the scale factor, its
// transform puts that rectangle on the screen's pixels (world space of an overlay canvas is screen pixels).
// A root camera canvas spans its camera's view at `planeDistance` in front of it (an overlay canvas without
// its camera). A world canvas keeps the rectangle and transform it was given. The rectangles follow the
// screen in the presentation phase, or at once through ForceUpdateAll.
class Canvas final : public Component {
public:
    ENGINE_TYPE(Canvas, Component)
    void Describe(FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Higher orders are drawn later, over lower ones.
    int sortingOrder = 0;
    // A nested canvas uses its own sortingOrder instead of its root canvas's.
    bool overrideSorting = false;
    // The camera of a camera canvas, and the one a world canvas is seen through for pointer events.
    Ref<Camera> worldCamera;
    // Distance of a camera canvas in front of its camera, in world units.
    float planeDistance = 100.0f;

    // No canvas on any ancestor object.
    bool isRootCanvas() const;
    // The outermost canvas of this one's hierarchy (itself when it is a root).
    Canvas* rootCanvas() const;
    // The root canvas's scale factor (its CanvasScaler's, 1 without one or for a world canvas).
    float scaleFactor() const;
    // The sorting order this canvas's elements are drawn and hit with: its own when it is a root or
    // overrides sorting, otherwise that of the canvas above it.
    int EffectiveSortingOrder() const;
    // The camera pointer events on this canvas are seen through: none for an overlay canvas; the world
    // camera, or the main camera without one.
    Camera* EventCamera() const;

    // Fits this root canvas's rectangle and transform to the screen or its camera (nothing for a nested
    // or a world canvas).
    void UpdateRect();
    // Brings every canvas, safe-area panel, layout and fitter of the current runtime up to date now.
    static void ForceUpdateAll();
};

// The nearest canvas on `object` or its ancestors; none outside any canvas.
Canvas* CanvasOf(const class SceneObject* object);

}  // namespace engine

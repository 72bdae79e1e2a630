#pragma once
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {

// Where a canvas shows its elements: over the screen, in front of a camera, or in the world.
enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a group of interface elements, and its drawing order among the other canvases.
class Canvas : public Component {
public:
    ENGINE_TYPE(Canvas, Component)
    void Describe(FieldVisitor& visitor) override;

    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Higher orders are drawn later, over lower ones.
    int sortingOrder = 0;
    // A nested canvas uses its own sortingOrder instead of its root canvas's.
    bool overrideSorting = false;

    // No canvas on any ancestor object.
    bool isRootCanvas() const;
};

}  // namespace engine

#pragma once
#include <glm/glm.hpp>

#include "engine/Color.h"
#include "engine/Rect.h"

namespace engine {
class RectTransform;
class Transform;
}  // namespace engine

namespace KTN {

// Interface rectangle helpers; the extended value comes first.
struct RectTransformExtensions {
    // The rectangle spanning the element's world corners, from the bottom-left to the top-right one: for an
    // element of a screen-overlay canvas, screen coordinates.
    static engine::Rect ConvertFromScreenUIOverlayToScreenCoordinates(const engine::RectTransform* uiElement);
    // The center of that rectangle.
    static glm::vec2 GetCenterFromScreenUIOverlayToScreenCoordinates(const engine::RectTransform* uiElement);
    // The element's rectangle through its two extreme corners to world space, then into the local space of
    // `frame` when one is given: the axis-aligned rectangle spanning the two corners.
    static engine::Rect TransformRect(const engine::RectTransform* myTransform,
                                      const engine::Transform* frame = nullptr);
    // The four edges of `rect` (z = 0), through `frame` to world space when one is given, as debug lines in
    // development builds; nothing in a player build.
    static void Draw(const engine::Rect& rect, const engine::Color& color,
                     const engine::Transform* frame = nullptr);
};

}  // namespace KTN

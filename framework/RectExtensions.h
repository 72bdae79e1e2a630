#pragma once
#include <glm/glm.hpp>
#include <span>
#include <vector>

#include "engine/Rect.h"
#include "engine/TextAnchor.h"

namespace engine {
class Renderer;
}

namespace KTN {

// Rectangle helpers; the extended value comes first.
struct RectExtensions {
    // Grows by margin around the same center.
    static engine::Rect AddMargin(const engine::Rect& rect, const glm::vec2& margin);
    static engine::Rect AddMargin(const engine::Rect& rect, float margin);
    // The point the anchor names; with zeroOnBottom the upper row is yMin. Throws std::out_of_range
    // for a value outside the nine anchors.
    static glm::vec2 AnchorPos(const engine::Rect& rect, engine::TextAnchor anchor, bool zeroOnBottom);
    // One rectangle per ratio, side by side, sharing the width in proportion to the ratios.
    static std::vector<engine::Rect> HorizontalSplit(const engine::Rect& rect, std::span<const float> ratios);
    // The renderer's bounds in (x, y) relative to its object's position: the size of the bounds, placed at
    // the bounds' minimum less half the size of `rect`.
    static engine::Rect FitTo(const engine::Rect& rect, const engine::Renderer* renderer);
};

}  // namespace KTN

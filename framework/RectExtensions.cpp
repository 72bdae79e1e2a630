/*
 * Computes new rectangles and points from a given rectangle by plain arithmetic, keeping no state
 * and leaving the input unchanged.
 */
#include "framework/RectExtensions.h"

#include <numeric>
#include <stdexcept>

#include "engine/Renderer.h"
#include "engine/Transform.h"

namespace KTN {

engine::Rect RectExtensions::AddMargin(const engine::Rect& rect, const glm::vec2& margin) {
    // The margin is the total growth per axis, half on either side: x = 0, width = 10 and a margin
    // of 4 give x = -2, width = 14.
    return {rect.x - margin.x / 2.0f, rect.y - margin.y / 2.0f, rect.width + margin.x,
            rect.height + margin.y};
}

engine::Rect RectExtensions::AddMargin(const engine::Rect& rect, float margin) {
    return AddMargin(rect, glm::vec2(margin, margin));
}

glm::vec2 RectExtensions::AnchorPos(const engine::Rect& rect, engine::TextAnchor anchor, bool zeroOnBottom) {
    const int value = static_cast<int>(anchor);
    if (value < 0 || value > 8) throw std::out_of_range("anchor");
    const float columns[3] = {rect.xMin(), rect.center().x, rect.xMax()};
    const float upper = zeroOnBottom ? rect.yMin() : rect.yMax();
    const float lower = zeroOnBottom ? rect.yMax() : rect.yMin();
    const float rows[3] = {upper, rect.center().y, lower};
    // Anchors count along rows of three, starting with the upper row: value 5 is column 2, row 1,
    // the middle of the xMax edge.
    return {columns[value % 3], rows[value / 3]};
}

std::vector<engine::Rect> RectExtensions::HorizontalSplit(const engine::Rect& rect,
                                                          std::span<const float> ratios) {
    std::vector<engine::Rect> parts;
    parts.reserve(ratios.size());
    const float sum = std::accumulate(ratios.begin(), ratios.end(), 0.0f);
    float x = rect.x;
    for (float ratio : ratios) {
        // Dividing by the sum means the ratios need not add up to 1, but the sum must not be zero:
        // width 200 with ratios 1 and 3 gives 50 and 150.
        const float width = rect.width * ratio / sum;
        parts.push_back({x, rect.y, width, rect.height});
        x += width;
    }
    return parts;
}

engine::Rect RectExtensions::FitTo(const engine::Rect& rect, const engine::Renderer* renderer) {
    const engine::Bounds bounds = renderer->bounds();
    // Only the size of rect is used below; its own position has no effect.
    const glm::vec3 m = bounds.min() - renderer->GetTransform()->GetPosition();
    return {m.x - rect.width / 2.0f, m.y - rect.height / 2.0f, bounds.size.x, bounds.size.y};
}

}  // namespace KTN

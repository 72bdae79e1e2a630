/*
 * Converts interface rectangles between an element's local space, world space and the local space
 * of an optional frame, and draws them as debug lines. TransformRect goes from the element through
 * world space into the frame, and Draw goes from the frame back to world space, so both need the
 * same frame to show a rectangle where its element is.
 */
#include "framework/RectTransformExtensions.h"

#include <algorithm>
#include <cmath>

#include "engine/DebugLines.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

namespace KTN {

engine::Rect RectTransformExtensions::ConvertFromScreenUIOverlayToScreenCoordinates(
    const engine::RectTransform* uiElement) {
    glm::vec3 corners[4];
    uiElement->GetWorldCorners(corners);
    // Corner 0 is the bottom-left and corner 2 the top-right, so their difference is the size.
    return {corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
}

glm::vec2 RectTransformExtensions::GetCenterFromScreenUIOverlayToScreenCoordinates(
    const engine::RectTransform* uiElement) {
    return ConvertFromScreenUIOverlayToScreenCoordinates(uiElement).center();
}

engine::Rect RectTransformExtensions::TransformRect(const engine::RectTransform* myTransform,
                                                    const engine::Transform* frame) {
    const engine::Rect local = myTransform->rect();
    glm::vec3 low(local.xMin(), local.yMin(), 0.0f);
    glm::vec3 high(local.xMax(), local.yMax(), 0.0f);
    if (const engine::Transform* transform = myTransform->GetTransform()) {
        low = transform->TransformPoint(low);
        high = transform->TransformPoint(high);
    }
    if (frame) {
        low = frame->InverseTransformPoint(low);
        high = frame->InverseTransformPoint(high);
    }
    // A mirroring or rotating transform can swap the corners' order, so minimum and absolute
    // difference keep the size from going negative: low (4, 1) and high (1, 3) give x = 1, y = 1,
    // width 3, height 2.
    return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x),
            std::abs(high.y - low.y)};
}

void RectTransformExtensions::Draw(const engine::Rect& rect, const engine::Color& color,
                                   const engine::Transform* frame) {
#ifdef GAME_DEVELOPMENT
    glm::vec3 corners[4] = {{rect.xMin(), rect.yMin(), 0.0f},
                            {rect.xMin(), rect.yMax(), 0.0f},
                            {rect.xMax(), rect.yMax(), 0.0f},
                            {rect.xMax(), rect.yMin(), 0.0f}};
    if (frame)
        for (glm::vec3& corner : corners) corner = frame->TransformPoint(corner);
    // The corners are stored in order around the outline, so joining neighbours draws the edges;
    // the modulo closes the last one, from corner 3 to corner 0.
    for (int i = 0; i < 4; ++i) engine::Debug::DrawLine(corners[i], corners[(i + 1) % 4], color);
#else
    (void)rect;
    (void)color;
    (void)frame;
#endif
}

}  // namespace KTN

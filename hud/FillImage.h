#pragma once
#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

// The bar of every interface bar: fills by a 0..1 amount through its image's fill amount (a filled image)
// or by resizing the image along its long axis, and places an optional tip at the fill's end, hidden near
// both ends. Its size at creation stays its reference: the axis and the lengths never follow the current
// size. The amount is not clamped.
class FillImage : public engine::Component {
public:
    ENGINE_TYPE(FillImage, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    // Takes the image of its own object and the fill rect's size.
    void OnCreated() override;

    void Fill(float amount);
    // The initial size is wider than high.
    bool IsHorizontal() const { return initialSize.x > initialSize.y; }
    // A filled image: the fill rect's size with its long axis times the fill amount; others: the rect's size.
    glm::vec2 Size() const;
    // The progress image's rect transform.
    engine::RectTransform* FillRectTransform() const;
    // Lays `rect` over `parent`: the parent's position as anchored position, anchors min (1, 0) and max
    // (0, 1), pivot in the middle, the parent's size, then parented to it.
    static void SetAndStretchToParentSize(engine::RectTransform* rect, engine::RectTransform* parent);

    engine::Ref<engine::RectTransform> fillTip;
    float fillTipVisibleMargins = 0.0f;
    engine::Ref<engine::Image> progressImage;
    glm::vec2 initialSize{0.0f};
};

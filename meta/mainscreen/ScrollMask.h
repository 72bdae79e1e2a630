#pragma once
#include <glm/vec2.hpp>

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Image;
class RectTransform;
class ScrollView;
}  // namespace engine

// The top and bottom fade masks of a vertical scroll view, each shown only while more content lies beyond
// its edge; both stay hidden when the content is lower than the viewport.
class ScrollMask : public KTN::KTNComponent {
public:
    ENGINE_TYPE(ScrollMask, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Routine OnFirstFrame() override;

    // Shows or hides the masks for the view's current position.
    void OnScrollChanged(glm::vec2 position);

    engine::Ref<engine::ScrollView> scroll;
    engine::Ref<engine::RectTransform> scrollContent;
    engine::Ref<engine::RectTransform> scrollRect;
    engine::Ref<engine::Image> maskTop;
    engine::Ref<engine::Image> maskBottom;
    float maskMargin = 0.05f;
    engine::Color colorTop;
    engine::Color colorBottom;
};

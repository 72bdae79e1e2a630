#pragma once
#include <functional>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine
class ScrollBase;

// One item of a ScrollBase list. Each frame it measures its distance to the list's centre and, unless told
// not to, grows towards ScrollZoomBig as it nears the centre and shrinks to ScrollZoomLitle at ZoomDistance.
class ScrollObject : public engine::Component {
public:
    ENGINE_TYPE(ScrollObject, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnFrame() override;

    // Written by the list at Init.
    float ScrollZoomBig = 1.5f;
    float ScrollZoomLitle = 1.0f;
    float ZoomDistance = 50.0f;
    int Id = 0;  // the item's index, written by the list's ResetItems
    engine::Ref<engine::RectTransform> RectTransform;
    engine::Ref<ScrollBase> Scroll;
    float Distance = 0.0f;  // to the list's centre, in world units
    bool IgnoreScale = false;
    engine::Ref<engine::Image> IconImage;
    // Run when the list scrolls to this item; may be empty.
    std::function<void()> OnScrollToAction;

    void OnScrollTo() {
        if (OnScrollToAction) OnScrollToAction();
    }

    // Leaves the list and has it renumber its items.
    void RemoveScrollItem();
};

/*
 * Each frame an item turns its distance from the centre of its list into a uniform scale, and on
 * request it takes itself out of that list. The item, the list and the list's centre refer to each
 * other by reference, so an item lacking one of them skips the frame.
 */
#include "app/ui/ScrollObject.h"

#include <algorithm>
#include <glm/glm.hpp>

#include "app/ui/ScrollBase.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"

void ScrollObject::Describe(engine::FieldVisitor& v) {
    engine::Component::Describe(v);
    v.Field("ScrollZoomBig", ScrollZoomBig);
    v.Field("ScrollZoomLitle", ScrollZoomLitle);
    v.Field("ZoomDistance", ZoomDistance);
    v.Field("Id", Id);
    v.Field("RectTransform", RectTransform);
    v.Field("Scroll", Scroll);
    v.Field("IgnoreScale", IgnoreScale);
    v.Field("IconImage", IconImage);
}

void ScrollObject::OnFrame() {
    if (!RectTransform || !Scroll || !Scroll->Center) return;
    const glm::vec2 own(RectTransform->GetTransform()->GetPosition());
    const glm::vec2 centre(Scroll->Center->GetTransform()->GetPosition());
    Distance = glm::distance(own, centre);
    if (IgnoreScale) return;
    // With zooms of 1.5 and 1.0 and a ZoomDistance of 50, a distance of 25 gives t = 0.5 and a
    // scale of 1.25; from 50 on the scale stays 1.0. A ZoomDistance of 0 takes t = 1, which avoids
    // the division by zero.
    const float t = ZoomDistance > 0.0f ? std::clamp(Distance / ZoomDistance, 0.0f, 1.0f) : 1.0f;
    const float scale = ScrollZoomBig + (ScrollZoomLitle - ScrollZoomBig) * t;
    GetTransform()->localScale = glm::vec3(scale);
}

void ScrollObject::RemoveScrollItem() {
    ScrollBase* list = Scroll.Get();
    if (!list) return;
    std::erase_if(list->ScrollObjects,
                  [this](const engine::Ref<ScrollObject>& item) { return item.Get() == this; });
    // Ids are indices, so after the erase the later items would keep numbers one too high without
    // this.
    list->ResetItems();
}

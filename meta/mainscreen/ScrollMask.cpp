/*
 * Switches two edge masks on and off as a scroll view moves. OnFirstFrame stores their colours and
 * subscribes OnScrollChanged, which then rewrites only the alpha.
 */
#include "meta/mainscreen/ScrollMask.h"

#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/ScrollView.h"

void ScrollMask::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("scroll", scroll);
    v.Field("scrollContent", scrollContent);
    v.Field("scrollRect", scrollRect);
    v.Field("maskTop", maskTop);
    v.Field("maskBottom", maskBottom);
    v.Field("maskMargin", maskMargin);
}

engine::Routine ScrollMask::OnFirstFrame() {
    if (maskTop) colorTop = maskTop->color;
    if (maskBottom) colorBottom = maskBottom->color;
    if (scroll) scroll->onValueChanged.AddListener<&ScrollMask::OnScrollChanged>(this);
    return KTNComponent::OnFirstFrame();
}

void ScrollMask::OnScrollChanged(glm::vec2 position) {
    auto show = [](engine::Image* mask, engine::Color colour, bool opaque) {
        if (mask == nullptr) return;
        colour.a = opaque ? 1.0f : 0.0f;
        mask->color = colour;
    };
    // Content lower than the viewport has nothing beyond either edge, so the position is not
    // consulted.
    const bool lower =
        scrollContent && scrollRect && scrollContent->rect().height < scrollRect->rect().height;
    if (lower) {
        show(maskTop.Get(), colorTop, false);
        show(maskBottom.Get(), colorBottom, false);
        return;
    }
    const float p = position.y;
    // The vertical position runs from 1 at the top to 0 at the bottom. With a margin of 0.05, the
    // top mask shows below 0.95 and the bottom one above 0.05, so at 0.5 both show.
    show(maskTop.Get(), colorTop, p < 1.0f - maskMargin);
    show(maskBottom.Get(), colorBottom, p > maskMargin);
}

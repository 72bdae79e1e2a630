/*
 * Turns an amount into a visible bar length and a tip position. OnCreated must run first, because
 * it records the image and the starting size that Fill measures against; with a zero size a
 * resized bar collapses and the tip has no length to travel. Size reads the result back for either
 * way of filling.
 */
#include "hud/FillImage.h"

#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

void FillImage::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("fillTip", fillTip);
    visitor.Field("fillTipVisibleMargins", fillTipVisibleMargins);
}

void FillImage::OnCreated() {
    // Set before the size is read, since FillRectTransform goes through this image and falls back
    // to the object's own rect transform without one.
    progressImage = GetComponent<engine::Image>();
    if (const engine::RectTransform* rect = FillRectTransform()) initialSize = rect->rect().size();
}

engine::RectTransform* FillImage::FillRectTransform() const {
    const engine::Image* image = progressImage.Get();
    return image ? image->rectTransform() : GetComponent<engine::RectTransform>();
}

// Measures from the initial size, so repeated calls do not compound: a 200 by 20 bar at 0.5 is 100
// wide however often it is filled. A square bar counts as vertical.
void FillImage::Fill(float amount) {
    engine::Image* image = progressImage.Get();
    const bool horizontal = IsHorizontal();
    if (image && image->type == engine::ImageType::Filled) {
        image->SetFillAmount(amount);
    } else if (engine::RectTransform* rect = FillRectTransform()) {
        using Axis = engine::RectTransform::Axis;
        rect->SetSizeWithCurrentAnchors(Axis::Horizontal,
                                        horizontal ? initialSize.x * amount : initialSize.x);
        rect->SetSizeWithCurrentAnchors(Axis::Vertical, horizontal ? initialSize.y : initialSize.y * amount);
    }
    engine::RectTransform* tip = fillTip.Get();
    if (tip == nullptr) return;
    const float length = horizontal ? initialSize.x : initialSize.y;
    const float p = length * amount;
    // With length 200 and margin 10, amount 0.02 gives p = 4 and hides the tip, 0.5 shows it at
    // 100, and 0.97 gives 194, past 190, and hides it. Exactly on a margin it shows.
    tip->GetSceneObject()->SetActive(!(p < fillTipVisibleMargins || p > length - fillTipVisibleMargins));
    tip->SetAnchoredPosition(horizontal ? glm::vec2(p, 0.0f) : glm::vec2(0.0f, p));
}

glm::vec2 FillImage::Size() const {
    const engine::RectTransform* rect = FillRectTransform();
    glm::vec2 size = rect ? rect->rect().size() : glm::vec2(0.0f);
    const engine::Image* image = progressImage.Get();
    // Only a filled image needs the multiplication, as a resized bar's rect already carries the
    // amount.
    if (image && image->type == engine::ImageType::Filled) {
        if (IsHorizontal())
            size.x *= image->fillAmount();
        else
            size.y *= image->fillAmount();
    }
    return size;
}

void FillImage::SetAndStretchToParentSize(engine::RectTransform* rect, engine::RectTransform* parent) {
    if (rect == nullptr || parent == nullptr) return;
    rect->SetAnchoredPosition(parent->anchoredPosition());
    rect->anchorMin = {1.0f, 0.0f};
    rect->anchorMax = {0.0f, 1.0f};
    rect->pivot = {0.5f, 0.5f};
    rect->sizeDelta = parent->rect().size();
    rect->GetTransform()->SetParent(parent->GetTransform());
}

/*
 * Drives a stat bar with two overlaid fills, so that the effect of a purchase can be shown before
 * it is made. The fill amounts live in the two images and are read back from them.
 * SetFillPreviewMaxedForOne starts a preview, and ResetFillPreview or ApplyFillPreview ends it.
 */
#include "meta/shop/ShopStat.h"

#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Sprite.h"
#include "engine/Text.h"

void ShopStat::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("titleText", titleText);
    v.Field("valText", valText);
    v.Field("iconImage", iconImage);
    v.Field("progressFillCurrent", progressFillCurrent);
    v.Field("progressFillPreview", progressFillPreview);
    v.Field("MaxValue", MaxValue);
    v.Field("fillIncreasing", fillIncreasing);
    v.Field("BonusName", bonusName);
}

void ShopStat::Init(const std::string& title, const std::string& value, engine::Sprite* icon, float fill) {
    bonusName = title;
    if (engine::TextGraphic* text = titleText.Get()) text->text = title;
    if (engine::TextGraphic* text = valText.Get()) text->text = value;
    if (engine::Image* image = iconImage.Get()) image->sprite = icon;
    // Both fills start equal, so a reset or apply without a preview changes nothing, whatever
    // fillIncreasing holds.
    SetFill(fill);
}

void ShopStat::SetFill(float fill) {
    SetFillCurrent(fill);
    SetFillPreview(fill);
}

void ShopStat::SetFillCurrent(float fill) {
    if (engine::Image* image = progressFillCurrent.Get()) image->SetFillAmount(fill);
}

void ShopStat::SetFillPreview(float fill) {
    if (engine::Image* image = progressFillPreview.Get()) image->SetFillAmount(fill);
}

float ShopStat::Value() const {
    const engine::Image* image = progressFillCurrent.Get();
    return image ? image->fillAmount() : 0.0f;
}

float ShopStat::PreviewValue() const {
    const engine::Image* image = progressFillPreview.Get();
    return image ? image->fillAmount() : 0.0f;
}

// From 0.4, an increase of 1.5 leaves current at 0.4 and sets the preview to 0.6; an increase of
// 0.5 sets the preview to 0.4 and current to 0.2. End one preview before starting the next,
// because a lowering one overwrites the current fill that this reads.
void ShopStat::SetFillPreviewMaxedForOne(float increase) {
    const float current = Value();
    fillIncreasing = current < current * increase;
    if (fillIncreasing) {
        SetFillPreview(current * increase);
    } else {
        SetFillPreview(current);
        SetFillCurrent(current * increase);
    }
}

// After a lowering preview the old value survives only on the preview fill, so it is copied back
// from there.
void ShopStat::ResetFillPreview() {
    if (fillIncreasing)
        SetFillPreview(Value());
    else
        SetFillCurrent(PreviewValue());
}

void ShopStat::ApplyFillPreview() {
    if (fillIncreasing)
        SetFill(PreviewValue());
    else
        SetFillPreview(Value());
}

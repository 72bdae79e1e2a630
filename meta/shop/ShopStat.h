#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class Image;
class Sprite;
class TextGraphic;
}  // namespace engine

// One stat bar of the tabbed shop: a title, a value text, an icon and two fills, the current one and a
// preview of a purchase. A purchase that lowers the value shows the new value on the current fill and keeps
// the old one on the preview, so the loss stays visible; `fillIncreasing` remembers which way the preview
// went until it is reset or applied.
class ShopStat : public engine::Component {
public:
    ENGINE_TYPE(ShopStat, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;

    void Init(const std::string& title, const std::string& value, engine::Sprite* icon, float fill);
    void SetFill(float fill);
    void SetFillCurrent(float fill);
    void SetFillPreview(float fill);
    // Previews a purchase that multiplies the current fill by `increase`.
    void SetFillPreviewMaxedForOne(float increase);
    // Back to the fill before the preview.
    void ResetFillPreview();
    // Keeps the previewed fill.
    void ApplyFillPreview();

    // The current fill (0 without its image).
    float Value() const;
    float PreviewValue() const;
    const std::string& BonusName() const { return bonusName; }
    void BonusName(std::string name) { bonusName = std::move(name); }

    engine::Ref<engine::TextGraphic> titleText;
    engine::Ref<engine::TextGraphic> valText;
    engine::Ref<engine::Image> iconImage;
    engine::Ref<engine::Image> progressFillCurrent;
    engine::Ref<engine::Image> progressFillPreview;
    float MaxValue = 0.0f;
    bool fillIncreasing = false;

private:
    std::string bonusName;
};

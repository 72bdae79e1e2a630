#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class Button;
class Image;
class Material;
class Sprite;
class TextGraphic;
template <class T>
struct Reflection;
}  // namespace engine
class ShopButton;
class ShopUpgrade;

// The small buy popup of an in-level price tag: the next level's title, description, price, picture and
// first bonus; the buy button can be pressed while the gold covers the price. It closes when shopping ends.
class BuyUpgradePopup : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(BuyUpgradePopup, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<BuyUpgradePopup>& r);
    void OnEnabled() override;
    void OnDisabled() override;

    void SetShopButton(ShopButton* tag);
    void InitWithBuyable(const ShopUpgrade& level);
    void OnBuyButtonPressed();

    engine::Ref<engine::TextGraphic> title;
    engine::Ref<engine::TextGraphic> description;
    engine::Ref<engine::TextGraphic> price;
    engine::Ref<engine::TextGraphic> bonusValueText;
    engine::Ref<engine::Image> upgradeImage;
    engine::Ref<engine::Image> bonusIconImage;
    engine::Ref<engine::Button> buyButton;
    engine::Ref<engine::TextGraphic> buyButtonText;
    engine::Sprite* ableToBuySprite = nullptr;
    engine::Sprite* unableToBuySprite = nullptr;
    engine::Material* ableToBuyTextMaterial = nullptr;
    engine::Material* unableToBuyTextMaterial = nullptr;
    engine::Ref<ShopButton> shopButton;

private:
    void CloseOnShoppingFinished() { Close(); }
};

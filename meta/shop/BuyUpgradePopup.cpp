/*
 * Fills a small popup with the next level of the upgradable behind a price tag and passes a press
 * of the buy button on to that tag. SetShopButton starts the work: it stores the tag and picks the
 * level, and InitWithBuyable then writes the widgets and weighs the price against the shop's
 * money. The purchase itself is left to ShopButton::Buy. A listener held between OnEnabled and
 * OnDisabled closes the popup when shopping finishes.
 */
#include "meta/shop/BuyUpgradePopup.h"

#include <fmt/format.h>

#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Material.h"
#include "engine/MethodBinding.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/SFXSingletonPlayer.h"
#include "meta/shop/Shop.h"
#include "meta/shop/ShopButton.h"
#include "stations/Bonus.h"
#include "stations/IUpgradable.h"
#include "stations/ShopUpgrade.h"

namespace {
void Write(const engine::Ref<engine::TextGraphic>& text, std::string value) {
    if (engine::TextGraphic* t = text.Get()) t->text = std::move(value);
}
}  // namespace

void BuyUpgradePopup::Describe(engine::FieldVisitor& v) {
    PopupBaseWindow::Describe(v);
    v.Field("title", title);
    v.Field("description", description);
    v.Field("price", price);
    v.Field("bonusValueText", bonusValueText);
    v.Field("upgradeImage", upgradeImage);
    v.Field("bonusIconImage", bonusIconImage);
    v.Field("buyButton", buyButton);
    v.Field("buyButtonText", buyButtonText);
    v.Field("ableToBuySprite", ableToBuySprite);
    v.Field("unableToBuySprite", unableToBuySprite);
    v.Field("ableToBuyTextMaterial", ableToBuyTextMaterial);
    v.Field("unableToBuyTextMaterial", unableToBuyTextMaterial);
}

void BuyUpgradePopup::Reflect(engine::Reflection<BuyUpgradePopup>& r) {
    r.Add(engine::Method("OnBuyButtonPressed", &BuyUpgradePopup::OnBuyButtonPressed));
}

void BuyUpgradePopup::OnEnabled() {
    PopupBaseWindow::OnEnabled();
    auto block = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = block;
    events.shoppingFinished.AddListener(KTN::Listener::Of(this, &BuyUpgradePopup::CloseOnShoppingFinished));
}

void BuyUpgradePopup::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    PopupBaseWindow::OnDisabled();
}

// CurrentUpgradeLevel serves as the index of the next level: with three levels and a current level
// of 1, levels[1], the second, is shown. At 3 the index is past the end and the widgets keep their
// earlier contents.
void BuyUpgradePopup::SetShopButton(ShopButton* tag) {
    shopButton = tag;
    IUpgradable* object = tag ? tag->Upgradable() : nullptr;
    if (object == nullptr) return;
    std::vector<ShopUpgrade>& levels = object->AvailableUpgrades();
    const int next = object->CurrentUpgradeLevel();
    if (next >= 0 && next < static_cast<int>(levels.size())) InitWithBuyable(levels[next]);
}

void BuyUpgradePopup::InitWithBuyable(const ShopUpgrade& level) {
    Write(title, level.TitleLocalized());
    Write(description, level.DescLocalized());
    Write(price, std::to_string(level.price));
    if (engine::Image* image = upgradeImage.Get()) image->sprite = level.popupPreviewBefore;
    const Shop* shop = Shop::Instance();
    // Without a shop nothing can be bought. Money equal to the price is enough: 50 against a price
    // of 50 enables the button. The answer is worked out once per call and does not follow later
    // changes in money.
    const bool able = shop != nullptr && shop->currentPlayerMoney() >= level.price;
    if (engine::Button* buy = buyButton.Get()) {
        buy->interactable = able;
        if (auto* image = buy->GetSceneObject()->GetComponent<engine::Image>())
            image->sprite = able ? ableToBuySprite : unableToBuySprite;
    }
    if (engine::TextGraphic* text = buyButtonText.Get())
        text->material = able ? ableToBuyTextMaterial : unableToBuyTextMaterial;
    // Only the first bonus is shown; with none, the icon and value stay as they were.
    if (!level.bonuses.empty() && level.bonuses.front() != nullptr) {
        const Bonus* first = level.bonuses.front();
        if (engine::Image* icon = bonusIconImage.Get()) icon->sprite = first->bonusIconBig;
        Write(bonusValueText, fmt::format("{}", first->ShownValue()));
    }
}

// The popup closes whether or not the tag is still there to buy from.
void BuyUpgradePopup::OnBuyButtonPressed() {
    KTN::SFXSingletonPlayer::StaticPlay(onClickedSFX, audioMixerGroup);
    if (ShopButton* tag = shopButton.Get()) tag->Buy();
    Close();
}

/*
 * Shows one shop item for confirmation and turns the button press into a purchase. Init must run
 * first: it stores the item and its level data, hooks the buttons, fills the texts and lets
 * SetBonuses preview the gains on the stat bars. Upgrade checks the price, has the shop buy and
 * then leaves through Back. Back is the shared way out, and the upgraded flag decides there
 * whether the previews are kept or undone.
 */
#include "meta/shop/ShopBuyPopup.h"

#include "app/localization/Localization.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "hud/VFXManager.h"
#include "level/hints/UITutorialBalloon.h"
#include "meta/shop/BuyUpgradeTabbedPopup.h"
#include "meta/shop/Shop.h"
#include "meta/shop/ShopStat.h"
#include "meta/shop/UpgradeInfo.h"
#include "meta/shop/UpgradeItem.h"
#include "meta/worldmap/LockedDialog.h"
#include "stations/Bonus.h"
#include "stations/ShopUpgrade.h"

namespace {
// Accepts null, so a panel that is not assigned or no longer exists is passed over.
void Show(engine::SceneObject* object, bool show) {
    if (object) object->SetActive(show);
}
void Write(const engine::Ref<engine::TextGraphic>& text, std::string value) {
    if (engine::TextGraphic* t = text.Get()) t->text = std::move(value);
}
engine::SceneObject* ObjectOf(const engine::Ref<engine::TextGraphic>& text) {
    engine::TextGraphic* t = text.Get();
    return t ? t->GetSceneObject() : nullptr;
}
}  // namespace

void ShopBuyPopup::Bonus::Describe(engine::FieldVisitor& v) {
    v.Field("Go", Go);
    v.Field("Icon", Icon);
    v.Field("From", From);
    v.Field("To", To);
    v.Field("Name", Name);
}

// The item, its level data, the stat bars and the upgraded flag are not listed, as Init and the
// button handlers set them at run time.
void ShopBuyPopup::Describe(engine::FieldVisitor& v) {
    PopupBaseWindow::Describe(v);
    v.Field("commonPanel", commonPanel);
    v.Field("maxedPanel", maxedPanel);
    v.Field("itemImage", itemImage);
    v.Field("description", description);
    v.Field("title", title);
    v.Field("costGold", costGold);
    v.Field("costDiamonds", costDiamonds);
    v.Field("backButton", backButton);
    v.Field("closeButton", closeButton);
    v.Field("upgradeButton", upgradeButton);
    v.Field("pricePanel", pricePanel);
    v.Field("bonuses", bonuses);
    v.Field("upgradeBalloon", upgradeBalloon);
    v.Field("buyParticleVFX", buyParticleVFX);
    v.Field("diamondPricePanel", diamondPricePanel);
}

// Asked afresh by both Init and Back, so each follows the shop's flag as it stands at that moment.
// Without a shop the answer is false.
bool ShopBuyPopup::TutorialRuns() const {
    const Shop* shop = Shop::Instance();
    return shop != nullptr && shop->ShowingMapTutorial;
}

void ShopBuyPopup::Init(UpgradeInfo* item, BuyUpgradeTabbedPopup* shop, const std::vector<ShopStat*>& stats) {
    if (item == nullptr) return;
    upgradeInfo = item;
    const bool isMaxed = item->IsMaxed();
    // During a tutorial purchase both ways of backing out are locked, which leaves the upgrade
    // button as the way on. A maxed item has no purchase to make, so it keeps them usable.
    if (item->TutorialUpgrade && !isMaxed) {
        if (engine::Button* back = backButton.Get()) back->interactable = false;
        if (engine::Button* close = closeButton.Get()) close->interactable = false;
    }
    upgrade = item;
    popupInfo = item->GetUpgrade();
    tabbedPopup = shop;
    shopStats.clear();
    // The bars are held weakly because they belong to the tabbed shop; one destroyed in the
    // meantime is skipped later.
    for (ShopStat* stat : stats) shopStats.emplace_back(stat);
    // Cleared on each Init, so a purchase made in an earlier showing cannot make Back keep the
    // previews of this one.
    upgraded = false;
    // Hooked before the level data is checked, so the window can still be closed when the item has
    // no level data.
    if (engine::Button* back = backButton.Get()) back->onClick.AddListener<&ShopBuyPopup::Back>(this);
    if (engine::Button* close = closeButton.Get()) close->onClick.AddListener<&ShopBuyPopup::Back>(this);
    if (engine::Button* buy = upgradeButton.Get()) buy->onClick.AddListener<&ShopBuyPopup::Upgrade>(this);
    if (popupInfo == nullptr) return;

    if (isMaxed) {
        Show(commonPanel.Get(), false);
        Show(maxedPanel.Get(), true);
        if (engine::Button* buy = upgradeButton.Get()) Show(buy->GetSceneObject(), false);
    }
    // The look after the upgrade is preferred, with the one before it as the fallback. The flat
    // picture below follows the same order.
    const engine::SceneObject* composition = popupInfo->shopPreviewCompositionAfter
                                                 ? popupInfo->shopPreviewCompositionAfter
                                                 : popupInfo->shopPreviewCompositionBefore;
    engine::Sprite* picture =
        popupInfo->popupPreviewAfter ? popupInfo->popupPreviewAfter : popupInfo->popupPreviewBefore;
    UpgradeItem::SetImageOrComposition(itemImage.Get(), picture, composition);
    Write(description, KTN::Localization::Localize(popupInfo->description));
    Write(title, KTN::Localization::Localize(popupInfo->title));

    // Nothing is to be paid for a free level or a maxed item, so the whole price panel goes.
    // Otherwise a diamond price above 0 replaces the gold price: price 500 with diamondPrice 3
    // shows 3 diamonds, and with diamondPrice 0 it shows 500 gold.
    if (UpgradeItem::FreeUpgradeMark(item) > 0 || item->IsCurrentLevelFreeUpgrade() || isMaxed) {
        Show(pricePanel.Get(), false);
    } else if (popupInfo->diamondPrice <= 0) {
        Show(ObjectOf(costGold), true);
        Show(diamondPricePanel.Get(), false);
        Write(costGold, std::to_string(popupInfo->price));
    } else {
        Show(ObjectOf(costGold), false);
        Show(diamondPricePanel.Get(), true);
        Write(costDiamonds, std::to_string(popupInfo->diamondPrice));
    }
    SetBonuses();
    if (TutorialRuns())
        if (UITutorialBalloon* balloon = upgradeBalloon.Get()) balloon->Init();
}

void ShopBuyPopup::SetBonuses() {
    if (popupInfo == nullptr || upgrade == nullptr) return;
    const bool isMaxed = upgrade->IsMaxed();
    for (size_t i = 0; i < bonuses.size(); ++i) {
        Bonus& row = bonuses[i];
        // Rows and bonuses pair up by index. With four rows and two bonuses the last two rows are
        // hidden; bonuses beyond the last row are not shown.
        const ::Bonus* bonus = i < popupInfo->bonuses.size() ? popupInfo->bonuses[i] : nullptr;
        if (bonus == nullptr) {
            Show(row.Go.Get(), false);
            continue;
        }
        Write(row.From, bonus->From);
        Write(row.To, bonus->To);
        Write(row.Name, bonus->LocalizedName());
        if (engine::Image* icon = row.Icon.Get()) icon->sprite = bonus->bonusIconBig;
        Show(row.Go.Get(), true);
        // The bar with the same index gets the preview, so the order of the stats given to Init
        // must match the order of the level's bonuses. A maxed item has no further gain to
        // preview.
        if (i < shopStats.size() && !isMaxed) SetShopStatPreview(shopStats[i].Get(), bonus);
    }
}

void ShopBuyPopup::SetShopStatPreview(ShopStat* stat, const ::Bonus* bonus) {
    if (stat == nullptr || bonus == nullptr) return;
    stat->SetFillPreviewMaxedForOne(bonus->IncreaseVal());
    // Each previewed bar goes to the front of its siblings, so among bars under one parent the one
    // handled last ends up first.
    stat->GetTransform()->SetSiblingIndex(0);
    // The list's parent returns to y 0 with x and z kept.
    if (BuyUpgradeTabbedPopup* shop = tabbedPopup.Get())
        if (engine::Transform* parent = shop->shopStatsParent.Get())
            parent->localPosition = {parent->localPosition.x, 0.0f, parent->localPosition.z};
}

void ShopBuyPopup::Upgrade() {
    UpgradeInfo* item = upgradeInfo;
    Shop* shop = Shop::Instance();
    if (item == nullptr || popupInfo == nullptr || shop == nullptr) return;
    // Read before BuyItem raises the item's level, because the answer concerns the level being
    // bought.
    const bool free = item->IsCurrentLevelFreeUpgrade();
    if (!free) {
        // The currency is chosen as in Init: any diamond price above 0 means diamonds, and the
        // gold price is then ignored.
        const bool forDiamonds = popupInfo->diamondPrice > 0;
        const bool affordable = forDiamonds
                                    ? Shop::CanBuyForDiamonds(static_cast<float>(popupInfo->diamondPrice))
                                    : shop->currentPlayerMoney() >= popupInfo->price;
        if (!affordable) {
            LockedDialog::Open(
                noMoneyDialog, "", forDiamonds ? "shop_noDiamonds" : "shop_noGold",
                [self = engine::Ref<ShopBuyPopup>(this)](int) {
                    if (ShopBuyPopup* popup = self.Get()) LockedDialog::Close(popup->noMoneyDialog);
                },
                "Shop");
            return;
        }
    }
    // Must be set before Back runs, which would otherwise undo the previews.
    upgraded = true;
    // Set ahead of BuyItem, which can apply the level to its object at once, so the object's
    // animation finds the mark.
    if (free) Shop::JustUnlockedUpgradeForBuyable() = item;
    // A tutorial item goes through the other steps without this call, so nothing is stored or
    // charged for it here.
    if (!item->TutorialUpgrade) shop->BuyItem(item);
    if (BuyUpgradeTabbedPopup* owner = tabbedPopup.Get()) owner->UpdateItemsInfo(item);
    Back();
    if (VFXManager* vfx = VFXManager::Instance()) vfx->PopParticleVFX(buyParticleVFX, {0.0f, 0.0f}, 1.0f);
}

void ShopBuyPopup::Back() {
    if (TutorialRuns())
        if (UITutorialBalloon* balloon = upgradeBalloon.Get()) balloon->Close();
    // The previews are settled before the window closes, as the bars stay behind in the tabbed
    // shop.
    if (upgraded)
        ApplyStats();
    else
        ResetStats();
    // Init adds the listeners each time it runs; left in place, they would make one press run its
    // handler twice after a second Init on the same window.
    for (engine::Button* each : {backButton.Get(), closeButton.Get(), upgradeButton.Get()})
        if (each) each->onClick.RemoveAllListeners();
    if (BuyUpgradeTabbedPopup* owner = tabbedPopup.Get()) owner->SetBlurActive(false);
    Close();
}

// Calling this directly skips what Back does: the previews, listeners, balloon and blur stay as
// they are.
void ShopBuyPopup::Close() {
    PopupBaseWindow::Close();
    KTN::GameEventSystem::Events().shopBuyPopupClosed.Invoke();
}

// Goes over all bars given to Init, including those that received no preview.
void ShopBuyPopup::ResetStats() {
    for (const engine::Ref<ShopStat>& stat : shopStats)
        if (ShopStat* bar = stat.Get()) bar->ResetFillPreview();
}

void ShopBuyPopup::ApplyStats() {
    for (const engine::Ref<ShopStat>& stat : shopStats)
        if (ShopStat* bar = stat.Get()) bar->ApplyFillPreview();
}

/*
 * Fills and runs one tile of the shop grid. Init stores the item and shop, draws the tile through
 * RefreshUI and then wires the button either to the shop or to the locked dialog; InitUnused is
 * the other entry, for a tile without an item. The look is a set of scene objects switched on and
 * off, and IsMaxed and IsLocked read those objects back instead of asking the item. After a
 * purchase, JustUpgradedFeedback and AnimateMaxed play the change over time as routines.
 */
#include "meta/shop/UpgradeItem.h"

#include "app/data/GameParameters.h"
#include "app/ui/ScalePulse.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "framework/SFXSingletonPlayer.h"
#include "framework/VFXPosition.h"
#include "meta/shop/Bonus.h"
#include "meta/shop/BuyUpgradeTabbedPopup.h"
#include "meta/shop/ShopStat.h"
#include "meta/shop/ShopUpgrade.h"
#include "meta/shop/UpgradeInfo.h"
#include "meta/worldmap/LockedDialog.h"

namespace {
// These helpers accept an unset reference and do nothing, so a tile may lack any of its optional
// parts.
void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(show);
}
bool Shown(const engine::Ref<engine::SceneObject>& object) {
    const engine::SceneObject* o = object.Get();
    return o != nullptr && o->ActiveSelf();
}
void Write(const engine::Ref<engine::TextGraphic>& text, std::string value) {
    if (engine::TextGraphic* t = text.Get()) t->text = std::move(value);
}
// Null without the asset; callers then skip the sound and carry on.
const GameParameters* Parameters() {
    return GameParameters::HasAsset() ? GameParameters::Instance() : nullptr;
}
}  // namespace

void UpgradeItem::UpgradeItemBonusInfo::Describe(engine::FieldVisitor& v) {
    v.Field("parent", parent);
    v.Field("iconImage", iconImage);
}

void UpgradeItem::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("upgradeImage", upgradeImage);
    v.Field("coinsPrice", coinsPrice);
    v.Field("diamondsPrice", diamondsPrice);
    v.Field("blocked", blocked);
    v.Field("maxed", maxed);
    v.Field("common", common);
    v.Field("bonused", bonused);
    v.Field("unused", unused);
    v.Field("rect", rect);
    v.Field("button", button);
    v.Field("bonuses", bonuses);
    v.Field("pulse", pulse);
    v.Field("scalingPanelRect", scalingPanelRect);
    v.Field("CoinsPanel", CoinsPanel);
    v.Field("DiamondsPanel", DiamondsPanel);
    v.Field("unlockEffect", unlockEffect);
    v.Field("lockedIcon", lockedIcon);
    v.Field("upgradeLockedTitleKey", upgradeLockedTitleKey);
    v.Field("upgradeLockedKey", upgradeLockedKey);
    v.Field("okKey", okKey);
    v.Field("comingSoonTitleKey", comingSoonTitleKey);
    v.Field("comingSoonKeyPopupKey", comingSoonKeyPopupKey);
}

void UpgradeItem::OnDestroyed() {
    // A tile goes with each new fill; a dialog it opened goes with it.
    LockedDialog::Close(lockedDialog);
    Component::OnDestroyed();
}

bool UpgradeItem::IsMaxed() const {
    // Reads the look, so the answer is false during the short phase of AnimateMaxed in which the
    // maxed object is hidden.
    return Shown(maxed);
}

bool UpgradeItem::IsLocked() const {
    // A coming-soon tile counts as locked too.
    return Shown(blocked) || Shown(unused);
}

void UpgradeItem::Place(engine::Transform* parent) {
    if (parent == nullptr) return;
    GetTransform()->SetParent(parent, false);
    GetTransform()->localScale = glm::vec3(1.0f);
}

void UpgradeItem::Init(UpgradeInfo* item, engine::Transform* parent, BuyUpgradeTabbedPopup* shop,
                       bool isBlocked) {
    // The tile keeps a plain pointer and does not own the item, so the item must outlive the
    // tile's use of it.
    info = item;
    popup = shop;
    Place(parent);
    RefreshUI();
    engine::Button* pressable = button.Get();
    // Earlier listeners go first; otherwise a second Init would leave the old handler answering
    // taps beside the new one.
    if (pressable) pressable->onClick.RemoveAllListeners();
    if (isBlocked) {
        InitBlocked();
        if (pressable) pressable->onClick.AddListener<&UpgradeItem::ClickLocked>(this);
    } else if (pressable) {
        pressable->onClick.AddListener<&UpgradeItem::Click>(this);
    }
}

void UpgradeItem::RefreshUI() {
    if (info == nullptr) return;
    shopUpgrade = info->GetUpgrade();
    // An item without levels leaves the tile as it was.
    if (shopUpgrade == nullptr) return;
    const bool free = info->IsCurrentLevelFreeUpgrade();
    // Done before the maxed exit, so a free item shows no price panel in either state.
    if (free) {
        Show(CoinsPanel, false);
        Show(DiamondsPanel, false);
    }
    // GetUpgrade returns the last level for a maxed item, so without this return the tile would go
    // on to show the price of a level already bought.
    if (info->IsMaxed()) {
        SetMaxed();
        return;
    }
    // Drawing the tile also updates the item: the stored mark, 0 when there is none, replaces the
    // FreeUpgradeLevel it held.
    info->FreeUpgradeLevel = FreeUpgradeMark(info);
    // The sprite is taken from the last level but the composition from the level on sale. The list
    // cannot be empty here, since GetUpgrade returned a level.
    const ShopUpgrade& last = info->ShopUpgrades.back();
    SetImageOrComposition(upgradeImage.Get(), last.popupPreviewBefore,
                          shopUpgrade->shopPreviewCompositionBefore);
    if (free) {
        Show(bonused, true);
        return;
    }
    // A diamond price above 0 wins over coins: diamondPrice 5 with price 300 shows 5 diamonds,
    // diamondPrice 0 shows 300 coins.
    if (shopUpgrade->diamondPrice <= 0) {
        Show(DiamondsPanel, false);
        Show(CoinsPanel, true);
        Write(coinsPrice, std::to_string(shopUpgrade->price));
    } else {
        Show(DiamondsPanel, true);
        Show(CoinsPanel, false);
        Write(diamondsPrice, std::to_string(shopUpgrade->diamondPrice));
    }
    for (size_t k = 0; k < bonuses.size(); ++k) {
        if (k >= shopUpgrade->bonuses.size()) {
            Show(bonuses[k].parent, false);
            break;
        }
        Show(bonuses[k].parent, true);
        const Bonus* bonus = shopUpgrade->bonuses[k];
        // A null bonus keeps its slot visible and clears the icon.
        if (engine::Image* icon = bonuses[k].iconImage.Get())
            icon->sprite = bonus ? bonus->bonusIconSmall : nullptr;
    }
}

int UpgradeItem::FreeUpgradeMark(const UpgradeInfo* item) {
    return item ? KTN::PlayerData::LoadInt("smc_upgrade_" + item->GetName(), 0) : 0;
}

void UpgradeItem::SetMaxed() {
    if (info == nullptr || info->ShopUpgrades.empty()) return;
    const ShopUpgrade& last = info->ShopUpgrades.back();
    engine::Sprite* picture = last.popupPreviewAfter ? last.popupPreviewAfter : last.popupPreviewBefore;
    // shopUpgrade is still null when no RefreshUI has found a level, so the last level stands in.
    // Sprite and composition each prefer the "after" version and fall back to "before".
    const ShopUpgrade* shown = shopUpgrade ? shopUpgrade : &last;
    const engine::SceneObject* composition = shown->shopPreviewCompositionAfter
                                                 ? shown->shopPreviewCompositionAfter
                                                 : shown->shopPreviewCompositionBefore;
    SetImageOrComposition(upgradeImage.Get(), picture, composition);
    Show(common, false);
    Show(maxed, true);
}

void UpgradeItem::SetImageOrComposition(engine::Image* image, engine::Sprite* sprite,
                                        const engine::SceneObject* composition) {
    if (image == nullptr) return;
    if (composition == nullptr) {
        image->sprite = sprite;
        return;
    }
    engine::SceneObject* copy = engine::Instantiate(composition, image->GetTransform());
    if (auto* placed = copy->GetComponent<engine::RectTransform>()) placed->SetAnchoredPosition({0.0f, 0.0f});
    copy->GetTransform()->localScale = glm::vec3(1.0f);
    // Only the image component is switched off. The copy is a child of the same object, so
    // deactivating the object would hide the copy as well.
    image->SetEnabled(false);
}

// The maxed look gives way to the common one after 0.4 s, together with the unlock effect, and
// returns 0.1 s later, so the whole change takes 0.5 s.
engine::Routine UpgradeItem::AnimateMaxed() {
    Show(bonused, false);
    co_await engine::WaitForSeconds{0.4f};
    Show(common, true);
    Show(maxed, false);
    if (unlockEffect) Show(unlockEffect, true);
    co_await engine::WaitForSeconds{0.1f};
    Show(common, false);
    Show(maxed, true);
}

engine::Routine UpgradeItem::JustUpgradedFeedback(int delay) {
    SetMaxed();
    if (const GameParameters* parameters = Parameters())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->shopPurchaseSFX, parameters->scoreAMG);
    // The delay is in milliseconds: 250 waits 0.25 s. The cast comes before the division, which
    // would otherwise drop the fraction. The maxed look and the sound do not wait for it.
    co_await engine::WaitForSeconds{static_cast<float>(delay) / 1000.0f};
    KTN::GameEventSystem::Events().vfx.Invoke(VFXPosition{GetTransform(), "minigameSuccessParticlesPool"});
}

// The button stays pressable, because a tap on a blocked tile has to open the locked dialog.
void UpgradeItem::InitBlocked() {
    if (engine::Image* icon = lockedIcon.Get()) icon->GetSceneObject()->SetActive(true);
    Show(blocked, true);
    Show(common, false);
}

// Unlike InitBlocked this turns the button off and leaves the common look and the listeners alone,
// so SetBlock(false) restores the tile.
void UpgradeItem::SetBlock(bool isBlocked) {
    Show(blocked, isBlocked);
    if (engine::Button* pressable = button.Get()) pressable->interactable = !isBlocked;
}

// Stops taps without changing the look; SetBlock(false) enables the button again.
void UpgradeItem::SetInvisibleBlock() {
    if (engine::Button* pressable = button.Get()) pressable->interactable = false;
}

void UpgradeItem::InitUnused(engine::Transform* parent) {
    Place(parent);
    Show(unused, true);
    Show(common, false);
    if (engine::Button* pressable = button.Get()) {
        pressable->onClick.RemoveAllListeners();
        // On a tile that never went through Init, info stays null, and RefreshUI and SetMaxed
        // return early.
        pressable->onClick.AddListener<&UpgradeItem::ClickUnused>(this);
    }
}

void UpgradeItem::EnlargePanel() {
    // Adds to the scale instead of multiplying, and calls add up: 1.0 becomes 1.05, then 1.1.
    // Depth keeps its scale.
    if (engine::RectTransform* panel = scalingPanelRect.Get())
        panel->GetTransform()->localScale += glm::vec3(0.05f, 0.05f, 0.0f);
}

void UpgradeItem::Click() {
    if (BuyUpgradeTabbedPopup* shop = popup.Get()) shop->ItemClicked(this, info);
}

void UpgradeItem::OpenDialog(const std::string& titleKey, const std::string& messageKey) {
    LockedDialog::Open(
        lockedDialog, titleKey, messageKey,
        [self = engine::Ref<UpgradeItem>(this)](int answer) {
            if (UpgradeItem* tile = self.Get()) tile->OnLockedDialogAnswer(answer);
        },
        "Shop");
}

void UpgradeItem::ClickLocked() {
    // While a dialog is open, further taps neither open another nor replay the sound.
    if (lockedDialog) return;
    if (const GameParameters* parameters = Parameters())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->CommonLockedClickSFX, parameters->worldMapAMG);
    OpenDialog(upgradeLockedTitleKey, upgradeLockedKey);
}

void UpgradeItem::ClickUnused() {
    if (lockedDialog) return;
    OpenDialog(comingSoonTitleKey, comingSoonKeyPopupKey);
}

// Any answer just closes the dialog, so its value is not read.
void UpgradeItem::OnLockedDialogAnswer(int) {
    LockedDialog::Close(lockedDialog);
}

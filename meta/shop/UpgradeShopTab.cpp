/*
 * Drives one shop tab's locked, selected and badge state, and steps through the balloons of the
 * shop tutorial. InitTab connects a tab to its popup; a press then goes from the button to Click,
 * which passes the choice to the popup's TabClick and clears the badge. Item data comes from the
 * Shop singleton, and the new and seen marks go through ShopMapNotifsChecker. The tutorial opens
 * its tap balloon first, and pressing that balloon's button closes it and opens the upgrade one.
 */
#include "meta/shop/UpgradeShopTab.h"

#include "app/data/LevelBalancing.h"
#include "app/ui/NotificationCounter.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "level/ScoreSystem.h"
#include "level/hints/UITutorialBalloon.h"
#include "meta/shop/BuyUpgradeTabbedPopup.h"
#include "meta/shop/Shop.h"
#include "meta/shop/ShopMapNotifsChecker.h"

void UpgradeShopTab::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("UpgradeLocationId", UpgradeLocationId);
    v.Field("disableSprite", disableSprite);
    v.Field("enableSprite", enableSprite);
    v.Field("tabImage", tabImage);
    v.Field("button", button);
    v.Field("activeIndicator", activeIndicator);
    v.Field("notificationCounter", notificationCounter);
    v.Field("unlockAfter", unlockAfter);
    v.Field("lockObj", lockObj);
    v.Field("isRewardTab", isRewardTab);
}

void UpgradeShopTab::OnCreated() {
    KTNComponent::OnCreated();
    if (unlockAfter != nullptr && ScoreSystem::HasLevelResult(unlockAfter)) SetLocked(false);
}

// The lock object's active flag is the only record of the lock, so a tab without that object reads
// as unlocked even after SetLocked(true).
bool UpgradeShopTab::IsLocked() const {
    const engine::SceneObject* lock = lockObj.Get();
    return lock != nullptr && lock->ActiveSelf();
}

void UpgradeShopTab::SetLocked(bool locked) {
    if (engine::Button* pressable = button.Get()) pressable->interactable = !locked;
    if (NotificationCounter* counter = notificationCounter.Get())
        counter->GetSceneObject()->SetActive(!locked);
    if (engine::SceneObject* lock = lockObj.Get()) lock->SetActive(locked);
}

void UpgradeShopTab::InitTab(BuyUpgradeTabbedPopup* owner) {
    shop = owner;
    if (engine::Button* pressable = button.Get())
        pressable->onClick.AddListener<&UpgradeShopTab::Click>(this);
    InitNotificationCounter();
}

void UpgradeShopTab::InitNotificationCounter() {
    const Shop* store = Shop::Instance();
    // The count is added to notifValue, not assigned, so a second call before DisableNotifications
    // sums both results. With no shop, a null list is passed on.
    notifValue +=
        ShopMapNotifsChecker::CountNewItems(store ? store->AllShopUpgrades : nullptr, UpgradeLocationId);
    if (NotificationCounter* counter = notificationCounter.Get()) counter->SetCountText(notifValue);
}

void UpgradeShopTab::Set(bool show, bool calledFromMapScreen) {
    // Nothing here resets this flag: once shown, a tab is no longer locked by later Set calls.
    // Set(false, false) locks a plain tab that has never been shown, but after Set(true, false)
    // the same call only swaps the sprite and hides the indicator.
    if (show) unlockForThatRun = true;
    if (engine::Image* image = tabImage.Get()) image->sprite = show ? enableSprite : disableSprite;
    if (engine::SceneObject* indicator = activeIndicator.Get()) indicator->SetActive(show);
    if (!calledFromMapScreen && !isRewardTab && !unlockForThatRun) SetLocked(true);
}

void UpgradeShopTab::Click() {
    if (BuyUpgradeTabbedPopup* owner = shop.Get()) owner->TabClick(this);
    DisableNotifications();
}

void UpgradeShopTab::DisableNotifications() {
    // A zero badge also skips MarkItemsSeen, so items are marked only when notifValue counted
    // something.
    if (notifValue == 0) return;
    notifValue = 0;
    if (NotificationCounter* counter = notificationCounter.Get()) counter->SetCountText(0);
    const Shop* store = Shop::Instance();
    ShopMapNotifsChecker::MarkItemsSeen(store ? store->AllShopUpgrades : nullptr, UpgradeLocationId);
}

void UpgradeShopTab::SetInteractable(bool interactable) {
    if (engine::Button* pressable = button.Get()) pressable->interactable = interactable;
}

void ShopTutorial::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("tapBalloon", tapBalloon);
    v.Field("upgardeBalloon", upgardeBalloon);
    v.Field("playButtonBalloon", playButtonBalloon);
    v.Field("freeUpgradeBalloon", freeUpgradeBalloon);
    v.Field("tabBalloonButton", tabBalloonButton);
}

void ShopTutorial::Initialize(BuyUpgradeTabbedPopup*) {
    if (engine::Button* pressable = tabBalloonButton.Get())
        pressable->onClick.AddListener<&ShopTutorial::TapInstrictionBalloon>(this);
    if (UITutorialBalloon* balloon = tapBalloon.Get()) balloon->Init();
}

void ShopTutorial::TapInstrictionBalloon() {
    if (UITutorialBalloon* balloon = tapBalloon.Get()) balloon->Close();
    ShowUpgradeBalloon();
}

void ShopTutorial::ShowUpgradeBalloon() {
    if (UITutorialBalloon* balloon = upgardeBalloon.Get()) balloon->Init();
}

void ShopTutorial::CloseUpgradeBalloon() {
    if (UITutorialBalloon* balloon = upgardeBalloon.Get()) balloon->Close();
}

void ShopTutorial::ShowPlayButtonBalloon() {
    if (UITutorialBalloon* balloon = playButtonBalloon.Get()) balloon->Init();
}

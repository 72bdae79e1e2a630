/*
 * Counts the shop items worth announcing, shows that number on a badge and remembers per item how
 * far its announcement has gone. Enabling the badge runs the count, which also writes newly
 * unlocked items to PlayerData; opening the shop hides the badge and stores the announced items as
 * seen. The static functions take the item list and a tab id, so a tab can use the same stored
 * states. Two small components follow: one locks a button by stored progress, the other forwards a
 * call to the shop.
 */
#include "meta/shop/ShopMapNotifsChecker.h"

#include <string>

#include "app/ui/NotificationCounter.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/PlayerData.h"
#include "meta/shop/Shop.h"
#include "meta/shop/UpgradeInfo.h"

namespace {
// Index 3 gives "Shop_Item_State3". The state belongs to the position and not to the item, so
// inserting or reordering entries in AllShopUpgrades hands stored states to other items.
std::string StateKey(int index) {
    return "Shop_Item_State" + std::to_string(index);
}
bool InTab(const UpgradeInfo* item, std::string_view tabId) {
    return tabId.empty() || item->LocationUpgradeId == tabId;
}
}  // namespace

void ShopMapNotifsChecker::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("items", items);
    v.Field("notifObject", notifObject);
    v.Field("notifCounter", notifCounter);
}

void ShopMapNotifsChecker::Reflect(engine::Reflection<ShopMapNotifsChecker>& r) {
    r.Add(engine::Method("OnShopOpened", &ShopMapNotifsChecker::OnShopOpened));
}

ShopMapNotifsChecker::ShopNotifItemState ShopMapNotifsChecker::LoadItemState(int index) {
    const std::string key = StateKey(index);
    const int stored = KTN::PlayerData::LoadInt(key, 0);
    // The check comes before the cast so that only named states leave this function: a stored 7 is
    // logged and read as Locked. The bad value stays stored until a later save replaces it.
    if (stored < 0 || stored > 2) {
        engine::Debug::LogError("Shop: " + key + " holds " + std::to_string(stored) +
                                ", no item state; it counts as not yet announced");
        return ShopNotifItemState::Locked;
    }
    return static_cast<ShopNotifItemState>(stored);
}

void ShopMapNotifsChecker::SaveItemState(int index, ShopNotifItemState state) {
    KTN::PlayerData::SaveInt(StateKey(index), static_cast<int>(state));
}

// Counting also saves. With stored states 0, 1 and 2 on unlocked, paid items the result is 2 and
// the first item is now stored as 1; a second call returns 2 again.
int ShopMapNotifsChecker::CountNewItems(const AllShopUpgrades* all, std::string_view tabId) {
    if (all == nullptr) return 0;
    int count = 0;
    for (int i = 0; i < static_cast<int>(all->Upgrades.size()); ++i) {
        const UpgradeInfo* item = all->Upgrades[i];
        // A skipped entry still uses up its index, which keeps the remaining items matched to
        // their keys.
        if (item == nullptr || !InTab(item, tabId)) continue;
        const ShopNotifItemState state = LoadItemState(i);
        // An item already announced counts without another look at Unlocked or FreeUpgrade.
        if (state == ShopNotifItemState::NotifNeeded) {
            ++count;
        } else if (state == ShopNotifItemState::Locked && item->Unlocked() && !item->FreeUpgrade) {
            SaveItemState(i, ShopNotifItemState::NotifNeeded);
            ++count;
        }
    }
    return count;
}

void ShopMapNotifsChecker::MarkItemsSeen(const AllShopUpgrades* all, std::string_view tabId) {
    if (all == nullptr) return;
    for (int i = 0; i < static_cast<int>(all->Upgrades.size()); ++i) {
        const UpgradeInfo* item = all->Upgrades[i];
        // Items still Locked are left alone; storing them as Seen would keep them from being
        // announced once they unlock.
        if (item != nullptr && InTab(item, tabId) && LoadItemState(i) == ShopNotifItemState::NotifNeeded)
            SaveItemState(i, ShopNotifItemState::Seen);
    }
}

void ShopMapNotifsChecker::OnEnabled() {
    Component::OnEnabled();
    notifCounter = CountNewItems(items, "");
    if (notifCounter > 0) ShowNotif();
}

void ShopMapNotifsChecker::ShowNotif() {
    if (NotificationCounter* counter = notifObject.Get()) {
        counter->GetSceneObject()->SetActive(true);
        counter->SetCountText(notifCounter);
    }
}

void ShopMapNotifsChecker::OnShopOpened() {
    if (NotificationCounter* counter = notifObject.Get()) counter->GetSceneObject()->SetActive(false);
    notifCounter = 0;
    // Without this the next OnEnabled would count the same items and bring the badge back.
    MarkItemsSeen(items, "");
}

void ShopButtonTutorialDisabler::Describe(engine::FieldVisitor& v) {
    Component::Describe(v);
    v.Field("Button", Button);
    v.Field("lockObj", lockObj);
}

void ShopButtonTutorialDisabler::OnEnabled() {
    Component::OnEnabled();
    {
        auto block = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = block;
        events.shopTutorialPassed.AddListener(
            KTN::Listener::Of(this, &ShopButtonTutorialDisabler::CheckUnlock));
    }
    // Progress may have been stored before this component was listening, so the state is read once
    // right away and not only on the event.
    CheckUnlock();
}

void ShopButtonTutorialDisabler::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    Component::OnDisabled();
}

void ShopButtonTutorialDisabler::CheckUnlock() {
    // A missing key reads as 0 and keeps the button locked; a stored 1 is enough to unlock it.
    const bool unlocked = KTN::PlayerData::LoadInt("AllLevels", 0) > 0;
    if (engine::Button* button = Button.Get()) button->interactable = unlocked;
    if (engine::SceneObject* lock = lockObj.Get()) lock->SetActive(!unlocked);
}

void SummonShop::Reflect(engine::Reflection<SummonShop>& r) {
    r.Add(engine::Method("Summon", &SummonShop::Summon));
}

void SummonShop::Summon() {
    if (Shop* shop = Shop::Instance()) shop->SummonShopPopup();
}

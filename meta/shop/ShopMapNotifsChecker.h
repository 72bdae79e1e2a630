#pragma once
#include <string_view>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {
class Button;
class SceneObject;
template <class T>
struct Reflection;
}  // namespace engine
class AllShopUpgrades;
class NotificationCounter;

// The shop badge of the main screen, and the stored announcement state of every shop item: "Shop_Item_State"
// followed by the item's index in AllShopUpgrades (per profile). An item passes from Locked (not yet
// announced) to NotifNeeded the first time a badge counts it while it is unlocked and not free, and to Seen
// when its tab's badge or this one is cleared.
class ShopMapNotifsChecker : public engine::Component {
public:
    ENGINE_TYPE(ShopMapNotifsChecker, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<ShopMapNotifsChecker>& r);
    void OnEnabled() override;

    enum class ShopNotifItemState : int { Locked = 0, NotifNeeded = 1, Seen = 2 };

    // The stored state of the item at `index`; a value outside 0 to 2 counts as missing (Locked), with an
    // error line naming the key.
    static ShopNotifItemState LoadItemState(int index);
    static void SaveItemState(int index, ShopNotifItemState state);
    // Counts the new items of `items` (of the tab `tabId`, or all when it is empty), announcing those not
    // yet announced that are unlocked and not free.
    static int CountNewItems(const AllShopUpgrades* items, std::string_view tabId);
    // Stores every announced item (of the tab, or all when it is empty) as seen.
    static void MarkItemsSeen(const AllShopUpgrades* items, std::string_view tabId);

    int NotifCounter() const { return notifCounter; }
    void ShowNotif();
    void OnShopOpened();

    AllShopUpgrades* items = nullptr;
    engine::Ref<NotificationCounter> notifObject;
    int notifCounter = 0;
};

// A shop button of the main screen that stays locked, its lock shown, until the shop is unlocked ("AllLevels"
// stored above 0); it unlocks as soon as shopTutorialPassed is raised.
class ShopButtonTutorialDisabler : public engine::Component {
public:
    ENGINE_TYPE(ShopButtonTutorialDisabler, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

    void CheckUnlock();

    engine::Ref<engine::Button> Button;
    engine::Ref<engine::SceneObject> lockObj;
};

// Opens the tabbed shop with no level and no free item, as the shop's own summon does.
class SummonShop : public engine::Component {
public:
    ENGINE_TYPE(SummonShop, engine::Component)
    static void Reflect(engine::Reflection<SummonShop>& r);

    void Summon();
};

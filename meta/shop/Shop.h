#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class AudioMixerGroup;
class Canvas;
class SceneObject;
class Text;
class Transform;
}  // namespace engine
namespace KTN {
class SFX;
}
class AllShopUpgrades;
class ShopButton;
class IUpgradable;
class UpgradeInfo;

// The upgrade shop: the player's gold, the items on sale for a tab, purchases and their stored lists, and
// at every level start the application of the stored purchases to the upgradable objects of the loaded
// scenes. One instance, kept across scene loads, reached through Instance().
//
// Stored lists (per profile): "<list id>_Purchases" holds "id;level" entries joined by ",", newest last;
// the last entry of an id is the level owned. List ids are a location's shop id, "AllLevels" (read after
// every location's own list) and "Rewards". A bought level reaches an object once per scene: an object
// already brought to level n gets only the levels above n from a later application.
class Shop : public KTN::KTNComponent {
public:
    ENGINE_TYPE(Shop, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<Shop>& r);

    // One stored purchase: an upgradable's identifier and the number of its levels bought.
    struct Purchase {
        static constexpr char upgradableSeparator = ';';
        static constexpr char PurchaseSeparator = ',';

        Purchase() = default;
        Purchase(std::string identifier, int level)
            : upgradable_Identifier(std::move(identifier)), upgradable_CurrentUpgradeLevel(level) {}
        explicit Purchase(const IUpgradable& upgradable);
        // "id;level"; false (the purchase untouched) when the text has no ";" or the level is no whole
        // number of zero or more.
        static bool Parse(std::string_view text, Purchase& purchase);
        std::string Serialize() const;
        bool operator==(const Purchase&) const = default;

        std::string upgradable_Identifier;
        int upgradable_CurrentUpgradeLevel = 0;
    };

    void OnCreated() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    static Shop* Instance();

    int currentPlayerMoney() const { return _currentPlayerMoney; }
    // Stores the gold, shows it in textMoneyNumber and saves "PlayerMoney".
    void currentPlayerMoney(int value);

    // Fills shopUpgrades with fresh instances of the items of a tab: "Reward" lists the likes-tier rewards;
    // an empty id the running level's location and "AllLevels"; another id that location and "AllLevels".
    // A free item is listed once reached. Blocks taps for the visit; raises startOfShop when something in
    // the loaded scenes can be bought, else ends the visit at once.
    void InitShop(std::string_view locationId);
    // shopUpgrades with each item's Level from the stored list of the location (last entry wins).
    std::vector<UpgradeInfo*>& GetLocationShopItems(std::string_view locationId);
    static std::vector<UpgradeInfo*> GetTierRewardShopItems();
    static bool IsInRewards(const UpgradeInfo* item);
    // The item whose unlock levels hold the highest level number (the earlier item on a tie); none when no
    // item lists a level above 0.
    UpgradeInfo* GetMostRecentlyUnlockedItem() const;
    bool CanBuyItem(float price) const { return price <= static_cast<float>(_currentPlayerMoney); }
    static bool CanBuyForDiamonds(float price);
    // Buys the item's next level: marks it, stores the purchase in the item's own list, raises
    // upgradeBought then upgradePurchasedForLocation, pays gold or diamonds (a free item costs nothing), and
    // inside a level applies it at once. The caller has checked the price.
    void BuyItem(UpgradeInfo* item);

    // The list of `listId` followed by "AllLevels" (read once when listId is "AllLevels"). A malformed entry
    // writes an error line naming the key and the entry and is skipped.
    static std::vector<Purchase> LoadLocationPurchases(std::string_view listId);
    static void SaveLocationPurchases(std::string_view listId, const std::vector<Purchase>& purchases);
    static std::vector<Purchase> LoadRewardPurchases() { return LoadLocationPurchases("Rewards"); }
    // Applies the stored purchases of the list and the rewards to the valid upgradables of the loaded
    // scenes, and shows each as its gameplay availability says.
    static void LoadAndApplyLocationPurchases(std::string_view listId);
    // The same for every location of Instance()'s applyLocationUpgrades, in order.
    static void LoadAndApplyAllLocationPurchases();
    // Every game button of the active objects, then every buyable object.
    static std::vector<IUpgradable*> FindAllUpgradables();
    // Those with levels and not hidden for the current level, scanned last to first.
    static std::vector<IUpgradable*> FindValidUpgradables();
    // upgradables := the valid ones that are not fully upgraded.
    void FindPurchasableUpgradables();

    // Moves the stored just-upgraded mark of the upgradable's item onto it. Answers false.
    bool IsJustUpgraded(IUpgradable* upgradable);
    // Ends a visit: hides what is not in play, removes the price tags, unblocks taps, raises
    // shoppingFinished.
    void ShoppingFinished();
    void OnShopPlayButtonPressed();
    // In-level price tags. GenerateShopUI shows the gold and the level number, sorts the purchasable
    // objects by depth and gives each a tag; a purchase through a tag applies the next level at once and
    // replaces the location's stored list by a snapshot of every valid object's level.
    void GenerateShopUI();
    // upgradables from the smallest world z to the largest; on a tie the earlier one stays first.
    void SortUpgradablesByDepth();
    void RefreshShopButtons();
    void RemoveShopButton(ShopButton* tag);
    void BuyUpgradeFromShopButton(ShopButton* tag);
    // One purchase (identifier and current level) per valid upgradable, last to first.
    static std::vector<Purchase> GeneratePurchaseList();

    // Both open the tabbed shop with no level and no free item.
    void SummonShopPopup();
    void OnShopButtonPressed() { SummonShopPopup(); }
    // Saves "AllLevels" = 1 and raises shopTutorialPassed.
    static void UnlockShop();
    // The identifiers bought since the program started (class-wide, never emptied).
    static std::vector<std::string>& justUpgradedIndentyfiers();
    // The last free item bought, read and cleared by its object's animation (class-wide).
    static UpgradeInfo*& JustUnlockedUpgradeForBuyable();

#if GAME_DEVELOPMENT
    // Cheats.
    static void GiveMoney();
    static void SetMoneyTo(int money);
    // Buys every level of every tag, raising the gold to each price first.
    static void ShopBuyEverything();
#endif

    ShopButton* upgradePriceTagTemplate = nullptr;
    bool ShiftFreeUpgrade = false;
    bool ShowingMapTutorial = false;
    // The price tags shown in a level.
    std::vector<engine::Ref<ShopButton>> shopButtons;
    // An upgradable held weakly through its component: none once its object is destroyed (a scene load).
    struct UpgradableRef {
        engine::Ref<engine::Component> component;
        IUpgradable* upgradable = nullptr;
        IUpgradable* Get() const { return component.IsAlive() ? upgradable : nullptr; }
    };
    std::vector<UpgradableRef> upgradables;
    KTN::SFX* buttonClickSFX = nullptr;
    engine::AudioMixerGroup* audioMixerGroup = nullptr;
    ::AllShopUpgrades* AllShopUpgrades = nullptr;
    engine::Ref<engine::Transform> upgradablesParent;
    engine::Ref<engine::Text> textLevelNumber;
    engine::Ref<engine::Text> textMoneyNumber;
    // Location asset names.
    std::vector<std::string> applyLocationUpgrades;
    // The items of the tab initialised last: the shop's own instances.
    std::vector<UpgradeInfo*> shopUpgrades;
    engine::Ref<engine::Canvas> canvasMain;

private:
    void OnOpenShop();
    static std::vector<Purchase> LoadOwnPurchases(std::string_view listId);

    int _currentPlayerMoney = 0;
    std::vector<std::unique_ptr<UpgradeInfo>> ownedItems;
};

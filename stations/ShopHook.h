#pragma once
#include <string>
#include <string_view>

class IUpgradable;

// The upgrade shop (Shop, meta/shop) as the stations, the level and the phone reach it: the meta game fills
// the slots when it registers its types. A slot that needs the shop instance does nothing, or answers false
// or 0, without one; an empty slot answers the same. They hold plain functions and no state of a run, so they
// are process-wide, as the type registry is.
struct ShopHook {
    // Shop.IsJustUpgraded: moves the stored just-upgraded mark of the upgradable's item onto it.
    void (*isJustUpgraded)(IUpgradable* upgradable) = nullptr;
    // Shop.LoadAndApplyLocationPurchases and LoadAndApplyAllLocationPurchases.
    void (*loadAndApplyLocationPurchases)(std::string_view listId) = nullptr;
    void (*loadAndApplyAllLocationPurchases)() = nullptr;
    // Shop.JustUnlockedUpgradeForBuyable, the last free item bought, read and cleared by its object's
    // animation: whether one is held, whether it is the item `id` at `level`, and letting it go.
    bool (*hasJustUnlockedUpgrade)() = nullptr;
    bool (*isJustUnlockedUpgrade)(const std::string& id, int level) = nullptr;
    void (*clearJustUnlockedUpgrade)() = nullptr;
    // The items of the shop's list of every item (AllShopUpgrades), in order; 0 without a list.
    int (*shopItemCount)() = nullptr;
    // Item `index` of that list is unlocked and not a free upgrade of the current level; false for an empty
    // entry.
    bool (*shopItemOnOffer)(int index) = nullptr;

    // The slots in use.
    static ShopHook& Installed();

    void IsJustUpgraded(IUpgradable* upgradable) const {
        if (isJustUpgraded) isJustUpgraded(upgradable);
    }
    void LoadAndApplyLocationPurchases(std::string_view listId) const {
        if (loadAndApplyLocationPurchases) loadAndApplyLocationPurchases(listId);
    }
    void LoadAndApplyAllLocationPurchases() const {
        if (loadAndApplyAllLocationPurchases) loadAndApplyAllLocationPurchases();
    }
    bool HasJustUnlockedUpgrade() const { return hasJustUnlockedUpgrade && hasJustUnlockedUpgrade(); }
    bool IsJustUnlockedUpgrade(const std::string& id, int level) const {
        return isJustUnlockedUpgrade && isJustUnlockedUpgrade(id, level);
    }
    void ClearJustUnlockedUpgrade() const {
        if (clearJustUnlockedUpgrade) clearJustUnlockedUpgrade();
    }
    int ShopItemCount() const { return shopItemCount ? shopItemCount() : 0; }
    bool ShopItemOnOffer(int index) const { return shopItemOnOffer && shopItemOnOffer(index); }
};

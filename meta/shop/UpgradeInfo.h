#pragma once
#include <string>
#include <vector>

#include "engine/Asset.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "stations/ShopUpgrade.h"

class Bonus;
class LevelBalancing;
namespace engine {
class Sprite;
}

// One item of the upgrade shop: the object it upgrades, one ShopUpgrade per level, its purchase list and
// the levels that unlock it. The assets are authored; the shop works on fresh instances of its own whose
// Level comes from the stored purchases. Stored per profile: "just_upgraded_" + name (bought, its object
// has not shown the effect yet) and "item_reached_" + name (a likes-tier reward was reached).
class UpgradeInfo : public engine::Asset {
public:
    ENGINE_TYPE(UpgradeInfo, engine::Asset)
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<UpgradeInfo>& r);
#endif
    void Describe(engine::FieldVisitor& visitor) override;

    bool IsMaxed() const {
        return Level >= static_cast<int>(ShopUpgrades.size());
    }
    // The level number of the first unlock level; 0 without one.
    int UnlockAfterLevelNumber() const;
    // The level to buy next, or the last one for a maxed item; none (with an error line) without levels.
    ShopUpgrade* GetUpgrade();
    engine::Sprite* GetLastItemSpriteBefore() const;
    engine::Sprite* GetLastItemSpriteAfter() const;
    bool IsCurrentLevelFreeUpgrade() const {
        return FreeUpgrade;
    }
    bool IsJustUpgraded() const;
    void SetJustUpgraded(bool upgraded) const;
    bool IsReached() const;
    void ReachFreeUpgrade() const;
    // Every item counts as unlocked under the cheat; one without unlock levels too; otherwise once any
    // unlock level has a stored result.
    bool Unlocked() const;
    // The first bonus of the first level; none (with an error line) when there is none.
    Bonus* GetFirstUpgradeBonus() const;
    // Content faults (no levels, a bonus whose From or To is not a number): an error line naming the asset
    // and the field each. False when any.
    bool CheckContent() const;

#if GAME_DEVELOPMENT
    // Cheat: every item counts as unlocked for the rest of the run.
    static void UnlockAllShopUpgrades();
#endif
    static bool& forceUnlockAll();

    std::string Id;
    std::vector<ShopUpgrade> ShopUpgrades;
    std::string LocationUpgradeId;
    int Level = 0;
    bool TutorialUpgrade = false;
    std::vector<LevelBalancing*> UnlockAfterBalancings;
    bool FreeUpgrade = false;
    bool IsUnlocked = false;
    int FreeUpgradeLevel = -1;
};

// Every item the shop can sell, in display order.
class AllShopUpgrades : public engine::Asset {
public:
    ENGINE_TYPE(AllShopUpgrades, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    std::vector<UpgradeInfo*> Upgrades;
};

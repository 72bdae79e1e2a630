/*
 * Answers what the shop asks about an item: which level is on sale, whether it is unlocked, and
 * which flags the player has stored for it. Level indexes ShopUpgrades, and a Level equal to the
 * number of levels means maxed. Flags go straight to PlayerData under the asset's name, while the
 * unlock cheat lives only in runtime state. Lookups on an item without levels return null, so
 * callers check the result.
 */
#include "meta/shop/UpgradeInfo.h"

#include "app/data/ContentBounds.h"
#include "app/data/LevelBalancing.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/RuntimeLocal.h"
#include "engine/Sprite.h"
#include "framework/PlayerData.h"
#include "framework/debug/CheatFunction.h"
#include "level/ScoreSystem.h"
#include "stations/Bonus.h"

namespace {
struct UpgradeInfoState {
    bool forceUnlockAll = false;
};
// The asset name completes both keys, so renaming an asset makes its stored flags read as unset.
constexpr std::string_view justUpgradedKey = "just_upgraded_";
constexpr std::string_view reachedKey = "item_reached_";
}  // namespace

void UpgradeInfo::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("Id", Id);
    visitor.Field("ShopUpgrades", ShopUpgrades, static_cast<size_t>(ContentBounds::kMaxRepeats));
    visitor.Field("LocationUpgradeId", LocationUpgradeId);
    visitor.Field("Level", Level, 0, ContentBounds::kMaxRepeats);
    visitor.Field("TutorialUpgrade", TutorialUpgrade);
    visitor.Field("UnlockAfterBalancings", UnlockAfterBalancings);
    visitor.Field("FreeUpgrade", FreeUpgrade);
    visitor.Field("IsUnlocked", IsUnlocked);
    visitor.Field("FreeUpgradeLevel", FreeUpgradeLevel);
}

int UpgradeInfo::UnlockAfterLevelNumber() const {
    // Only the first entry is looked at: a null there gives 0 even when later entries are set,
    // although Unlocked accepts any of them.
    if (UnlockAfterBalancings.empty() || UnlockAfterBalancings.front() == nullptr) return 0;
    return UnlockAfterBalancings.front()->levelNumber;
}

ShopUpgrade* UpgradeInfo::GetUpgrade() {
    if (ShopUpgrades.empty()) {
        engine::Debug::LogError("UpgradeInfo '" + GetName() + "': ShopUpgrades is empty");
        return nullptr;
    }
    // With three levels, Level 0 to 2 picks that entry, 3 or more picks the last, and a negative
    // one picks the first. The pointer leads into the vector, so it must not be kept across a
    // change to ShopUpgrades.
    if (Level < 0) return &ShopUpgrades.front();
    return IsMaxed() ? &ShopUpgrades.back() : &ShopUpgrades[Level];
}

engine::Sprite* UpgradeInfo::GetLastItemSpriteBefore() const {
    // The picture comes from the last level whatever Level is, so it stays the same through all
    // purchases.
    return ShopUpgrades.empty() ? nullptr : ShopUpgrades.back().popupPreviewBefore;
}

engine::Sprite* UpgradeInfo::GetLastItemSpriteAfter() const {
    return ShopUpgrades.empty() ? nullptr : ShopUpgrades.back().popupPreviewAfter;
}

bool UpgradeInfo::IsJustUpgraded() const {
    return KTN::PlayerData::LoadInt(std::string(justUpgradedKey) + GetName(), 0) > 0;
}

void UpgradeInfo::SetJustUpgraded(bool upgraded) const {
    KTN::PlayerData::SaveInt(std::string(justUpgradedKey) + GetName(), upgraded ? 1 : 0);
}

bool UpgradeInfo::IsReached() const {
    return KTN::PlayerData::LoadInt(std::string(reachedKey) + GetName(), 0) > 0;
}

void UpgradeInfo::ReachFreeUpgrade() const {
    KTN::PlayerData::SaveInt(std::string(reachedKey) + GetName(), 1);
}

bool UpgradeInfo::Unlocked() const {
    // An empty list means unlocked, but a list holding only null entries stays locked, since the
    // loop finds no result in it. The IsUnlocked field plays no part here.
    if (forceUnlockAll() || UnlockAfterBalancings.empty()) return true;
    for (LevelBalancing* level : UnlockAfterBalancings)
        if (level != nullptr && ScoreSystem::GetLevelResult(level).has_value()) return true;
    return false;
}

Bonus* UpgradeInfo::GetFirstUpgradeBonus() const {
    if (ShopUpgrades.empty() || ShopUpgrades.front().bonuses.empty()) {
        engine::Debug::LogError("UpgradeInfo '" + GetName() + "': the first level has no bonus");
        return nullptr;
    }
    return ShopUpgrades.front().bonuses.front();
}

bool UpgradeInfo::CheckContent() const {
    if (ShopUpgrades.empty()) {
        engine::Debug::LogError("UpgradeInfo '" + GetName() + "': ShopUpgrades has no level");
        return false;
    }
    bool sound = true;
    // The loop goes on after a failure so that each faulty bonus gets checked in one run. Null
    // bonuses are passed over.
    for (const ShopUpgrade& level : ShopUpgrades)
        for (const Bonus* bonus : level.bonuses)
            if (bonus != nullptr && !bonus->CheckContent()) sound = false;
    return sound;
}

#if GAME_DEVELOPMENT
void UpgradeInfo::UnlockAllShopUpgrades() {
    forceUnlockAll() = true;
}
#endif

// Returns a reference so that the cheat can assign through the call; the flag is shared by all
// items and is not saved to PlayerData.
bool& UpgradeInfo::forceUnlockAll() {
    return engine::RuntimeLocal<UpgradeInfoState>::Get().forceUnlockAll;
}

void AllShopUpgrades::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    // The order matters beyond display: the shop badge stores its states by index in this list.
    visitor.Field("Upgrades", Upgrades, ContentBounds::kMaxShopItems);
}

#if GAME_DEVELOPMENT
void UpgradeInfo::Reflect(engine::Reflection<UpgradeInfo>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("UnlockAllShopUpgrades", &UpgradeInfo::UnlockAllShopUpgrades),
                     KTN::CheatCategory::Global));
}
#endif

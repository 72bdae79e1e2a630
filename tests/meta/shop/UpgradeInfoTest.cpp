/*
 * Checks the rules of single shop items and of the Shop component that reads them: when an item
 * unlocks, which upgrade level comes next, which item ranks as most recent, and which content
 * faults are logged. Items are built in code and owned by the fixture, while unlocking depends on
 * level results saved through ScoreSystem. A Shop needs its item list assigned before it is
 * activated if the content check is to cover that list.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Log.h"
#include "framework/PlayerData.h"
#include "level/LevelTestFixture.h"
#include "level/ScoreSystem.h"
#include "meta/shop/Bonuses.h"
#include "meta/shop/Shop.h"
#include "meta/shop/UpgradeInfo.h"

namespace {

// Items unlocked by the fixture's two lobby levels.
class UpgradeInfoTest : public LevelFixture {
protected:
    // An item gets one upgrade level unless told otherwise, and passing 0 makes the faulty item
    // without levels. The fixture keeps ownership and the returned pointer survives later
    // additions, because the vector holds pointers.
    UpgradeInfo* Item(const std::string& name, std::vector<LevelBalancing*> unlock, int levels = 1) {
        auto item = std::make_unique<UpgradeInfo>();
        item->SetName(name);
        item->UnlockAfterBalancings = std::move(unlock);
        item->ShopUpgrades.resize(levels);
        items.push_back(std::move(item));
        return items.back().get();
    }
    std::vector<std::unique_ptr<UpgradeInfo>> items;
};

TEST_F(UpgradeInfoTest, AnItemUnlocksWithoutLevelsOrOnceAnyOfItsLevelsHasAResult) {
    UpgradeInfo* free = Item("Free", {});
    UpgradeInfo* gated = Item("Gated", {Level(0), Level(1)});
    EXPECT_TRUE(free->Unlocked());
    EXPECT_FALSE(gated->Unlocked());
    // A result for the second listed level alone is enough to unlock. The reported level number is
    // still that of the first listed level, whichever one did the unlocking.
    ScoreSystem::SaveLevelResult(Level(1), ScoreSystem::LevelResult{});
    EXPECT_TRUE(gated->Unlocked());
    EXPECT_EQ(gated->UnlockAfterLevelNumber(), Level(0)->levelNumber);
}

#if GAME_DEVELOPMENT
TEST_F(UpgradeInfoTest, CheatsUnlockEveryItemAndSetTheGold) {
    UpgradeInfo* gated = Item("Gated", {Level(0)});
    UpgradeInfo::UnlockAllShopUpgrades();
    EXPECT_TRUE(gated->Unlocked());
    engine::SceneObject::Create("Shop")->AddComponent<Shop>();
    Shop::SetMoneyTo(250);
    // GiveMoney adds 1000 to what is there: 250 + 1000 = 1250.
    Shop::GiveMoney();
    EXPECT_EQ(KTN::PlayerData::LoadInt("PlayerMoney", 0), 1250);
}
#endif

TEST_F(UpgradeInfoTest, GetUpgradeGivesTheNextLevelOrTheLastOnceMaxed) {
    UpgradeInfo* item = Item("Two", {}, 2);
    // Level counts the levels already bought and doubles as the index of the next one. With two
    // levels, 0 and 1 pick those entries, while 2 would run past the end, so the last entry is
    // returned and the item is maxed.
    for (const auto& [level, index, maxed] : {std::tuple{0, 0, false}, {1, 1, false}, {2, 1, true}}) {
        item->Level = level;
        EXPECT_EQ(item->GetUpgrade(), &item->ShopUpgrades[index]) << level;
        EXPECT_EQ(item->IsMaxed(), maxed) << level;
    }
}

TEST_F(UpgradeInfoTest, MostRecentlyUnlockedItemHasTheHighestLevelNumberAndTheEarlierWinsATie) {
    AllShopUpgrades all;
    UpgradeInfo* first = Item("First", {Level(1)});
    UpgradeInfo* second = Item("Second", {Level(1), Level(0)});
    // "First" and "Second" both list Level(1) first and so tie, and list order decides. "None"
    // stands ahead of them but has no unlocking level, so it doesn't win. No result is saved here:
    // the ranking goes by level number alone.
    all.Upgrades = {Item("None", {}), first, second};
    auto* shop = engine::SceneObject::Create("Shop")->AddComponent<Shop>();
    EXPECT_EQ(shop->GetMostRecentlyUnlockedItem(), nullptr) << "no item list";
    shop->AllShopUpgrades = &all;
    EXPECT_EQ(shop->GetMostRecentlyUnlockedItem(), first);
}

TEST_F(UpgradeInfoTest, ContentFaultsAreReportedWhenTheShopStarts) {
    BonusNone bonus;
    bonus.SetName("Faster");
    // A number with a percent sign is accepted, so "10%" must leave no message, while "fast" has
    // to be reported with the bonus's name and the field.
    bonus.From = "10%";
    bonus.To = "fast";
    UpgradeInfo* sound = Item("Sound", {});
    sound->ShopUpgrades[0].bonuses = {&bonus};
    AllShopUpgrades all;
    all.Upgrades = {Item("Hollow", {}, 0), sound};
    engine::SceneObject* object = engine::SceneObject::Create("Shop");
    object->SetActive(false);
    object->AddComponent<Shop>()->AllShopUpgrades = &all;
    // Capturing starts before the activation, because the check runs inside SetActive(true) and
    // its messages would otherwise be missed.
    engine::LogCapture log;
    object->SetActive(true);
    EXPECT_TRUE(log.Contains("UpgradeInfo 'Hollow': ShopUpgrades has no level"));
    EXPECT_TRUE(log.Contains("Bonus 'Faster': To 'fast' is not a number"));
    EXPECT_FALSE(log.Contains("Bonus 'Faster': From"));
    EXPECT_EQ(all.Upgrades[0]->GetUpgrade(), nullptr);
}

}  // namespace

/*
 * Drives the tabbed shop popup, the shop's notification badge and the shop button on the map, with
 * time moved by hand in 0.02 s frames. A test adds its items first, opens the shop, invokes clicks
 * or Close(), steps the runtime and then reads back tiles, raised events and stored player data.
 * Event names collect in `raised` after Record has been called for them. Item states are stored
 * under keys ending in the item's index in `all.Upgrades`, so the order in which items are added
 * is part of what the tests check.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/data/LevelBalancing.h"
#include "engine/Log.h"
#include "level/LevelScheduler.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"
#include "level/ScoreSystem.h"
#include "meta/mainscreen/MainScreenController.h"
#include "meta/shop/ShopMapNotifsChecker.h"
#include "meta/shop/TabbedShopFixture.h"
#include "meta/worldmap/WorldMapLevelPopup.h"

namespace {

using State = ShopMapNotifsChecker::ShopNotifItemState;

class TabbedShop : public TabbedShopTest {
protected:
    void SetUp() override {
        // The base goes first: Locate below needs `runtime`, and the tests need the items and
        // popup templates that the base prepares.
        TabbedShopTest::SetUp();
        lobbyLevel = NewLevel("Lobby_1", 0);
        lastLevel = NewLevel("Lobby_9", 9);
        tutorialLevel = NewLevel("Lobby_26", 25);
        Locate({lobbyLevel, lastLevel, tutorialLevel});
    }
    BuyUpgradeTabbedPopup* Open() { return OpenShop(lobbyLevel); }
    // A lobby location in a manifest made in code, holding the given levels.
    void Locate(const std::vector<LevelBalancing*>& levels) {
        // The resource store takes ownership, so the raw pointers are used just to fill the
        // objects in. The parameter `levels` hides the member of the same name here: the location
        // gets the levels passed in, not whatever NewLevel has collected.
        auto* manifest = static_cast<LevelsManifest*>(
            runtime->GetResources().Add("LevelsManifest", std::make_unique<LevelsManifest>()));
        auto* lobby = static_cast<Location*>(
            runtime->GetResources().Add("Locations/Lobby", std::make_unique<Location>()));
        lobby->SetName("Lobby");
        lobby->shopUpgradeId = "Lobby";
        for (LevelBalancing* level : levels) lobby->levels.emplace_back().balancing = level;
        manifest->locations = {lobby};
    }
    LevelBalancing* NewLevel(const std::string& name, int number) {
        auto level = std::make_unique<LevelBalancing>();
        level->SetName(name);
        level->levelNumber = number;
        levels.push_back(std::move(level));
        // The vector holds pointers, so a level stays at its address when later calls make the
        // vector grow, and the returned pointer remains usable for the whole test.
        return levels.back().get();
    }
    // `count` more lobby items of one gold level each.
    void MoreItems(int count) {
        for (int i = 0; i < count; ++i) Item("Extra" + std::to_string(i), "Lobby", {10});
    }
    int Tiles(BuyUpgradeTabbedPopup* popup) const { return popup->container->GetTransform()->ChildCount(); }
    int ComingSoon(BuyUpgradeTabbedPopup* popup) const {
        int count = 0;
        // Slots without a tile are skipped. What is counted is the placeholder mark, so tiles
        // showing a real item don't add to the result.
        for (const auto& tile : popup->upgradeItems)
            if (tile && tile->unused->ActiveSelf()) ++count;
        return count;
    }

    std::vector<std::unique_ptr<LevelBalancing>> levels;
    LevelBalancing* lobbyLevel = nullptr;
    LevelBalancing* lastLevel = nullptr;
    LevelBalancing* tutorialLevel = nullptr;
};

TEST_F(TabbedShop, GridRoundsUpToWholeRowsAndDropsComingSoonOnceTheLastLevelIsPlayed) {
    // The fixture's lobby tab lists Lamp, Sofa and Tutor: 3 items.
    const struct { int extra, tiles, comingSoon; } cases[] = {{6, 9, 0}, {7, 12, 2}, {9, 15, 3}};
    for (const auto& c : cases) {
        const size_t kept = all.Upgrades.size();
        MoreItems(c.extra);
        BuyUpgradeTabbedPopup* popup = Open();
        EXPECT_EQ(static_cast<int>(popup->allItemsInfo.size()), 3 + c.extra);
        EXPECT_EQ(Tiles(popup), c.tiles) << c.extra;
        EXPECT_EQ(ComingSoon(popup), c.comingSoon) << c.extra;
        ASSERT_FALSE(popup->upgradeItems.empty());
        // Tiles are named by their index, so with 12 tiles the last one is called "11".
        EXPECT_EQ(popup->upgradeItems.back()->GetSceneObject()->GetName(), std::to_string(c.tiles - 1));
        popup->Close();
        // The closed popup gets its frames before the list shrinks. Cutting back to `kept` then
        // removes this case's extras, so the next case starts from the fixture's 3 items again.
        runtime->StepFrames(2, 0.02f);
        all.Upgrades.resize(kept);
    }

    LevelBalancing* last = lastLevel;
    engine::SceneObject* map = engine::SceneObject::Create("Map");
    // The placeholders go away once the level named as last by the main screen has a result, and a
    // default LevelResult is enough. The same 10 items that gave 12 tiles above now give 10, with
    // no rounding up to a row.
    map->AddComponent<MainScreenController>()->lastLevel = last;
    MoreItems(7);
    ScoreSystem::SaveLevelResult(last, ScoreSystem::LevelResult{});
    BuyUpgradeTabbedPopup* popup = Open();
    EXPECT_EQ(Tiles(popup), 10);
    EXPECT_EQ(ComingSoon(popup), 0);
}

TEST_F(TabbedShop, BonusesOfOneNameShareAStatBarAndTheSecondMultipliesItsFill) {
    // A bonus's fill factor is its From divided by its To: 10/20 = 0.5 for the lamp's speed, 10/40
    // = 0.25 for the sofa's and 1/2 = 0.5 for hearts. Bars start at 0.8, so speed ends at 0.8 *
    // 0.5 * 0.25 = 0.1 and hearts at 0.4.
    lamp->ShopUpgrades[0].bonuses = {ValueBonus("speed", "10", "20")};
    sofa->ShopUpgrades[0].bonuses = {ValueBonus("speed", "10", "40"), ValueBonus("hearts", "1", "2")};
    BuyUpgradeTabbedPopup* popup = Open();
    ASSERT_EQ(popup->shopStats.size(), 2u);
    EXPECT_EQ(popup->shopStats[0]->BonusName(), "speed");
    EXPECT_FLOAT_EQ(popup->shopStats[0]->Value(), 0.8f * 0.5f * 0.25f);
    EXPECT_FLOAT_EQ(popup->shopStats[1]->Value(), 0.8f * 0.5f);
    EXPECT_EQ(TileOf(popup, "Sofa")->ShopStats().size(), 2u);
    // The sofa's tile points at the very bar the lamp already uses, not at a copy with the same
    // name. That is why three bonuses leave two children under the stats parent.
    EXPECT_EQ(TileOf(popup, "Sofa")->ShopStats()[0], popup->shopStats[0].Get());
    EXPECT_EQ(popup->shopStatsParent->ChildCount(), 2);
}

TEST_F(TabbedShop, AFreeItemShowsOnTheRewardTabsLastTileThenConfettiTwiceClosesAndFinishesShopping) {
    // The gift has to be reached before the popup is initialised, otherwise the reward tab lists
    // nothing and there is no tile to carry the free mark.
    gift->ReachFreeUpgrade();
    Record("confetti", KTN::GameEventSystem::Events().ConfettiParticleSpawn);
    Record("finished", KTN::GameEventSystem::Events().shoppingFinished);
    Record("closeOfShop", KTN::GameEventSystem::Events().closeOfShop);
    shop->InitShop("Reward");
    auto* popup = KTN::PopupManager::PopWindow(list->buyUpgradeTabbedPopup);
    popup->InitShopPopup(nullptr, gift, false);
    runtime->Step(0.02f);
    ASSERT_EQ(popup->currentTab->UpgradeLocationId, "Reward");
    ASSERT_EQ(popup->allItemsInfo.size(), 1u);
    EXPECT_EQ(popup->freeUpgardeItem.Get(), popup->upgradeItems[0].Get());
    EXPECT_EQ(popup->freeUpgardeItem->info, gift);
    EXPECT_FALSE(popup->playButton->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(popup->backButton->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(popup->freeUpgardeItem->bonused->ActiveSelf()) << "the free mark";
    // Drops whatever the opening raised, so the comparisons below see just the events that follow
    // the first click.
    raised.clear();

    popup->freeUpgardeItem->button->onClick.Invoke();
    EXPECT_EQ(raised, std::vector<std::string>({"confetti"}));
    EXPECT_EQ(Stored("Lobby_Purchases"), "Gift;1");
    popup->freeUpgardeItem->button->onClick.Invoke();  // closing: ignored
    runtime->StepFrames(26, 0.02f);                    // 0.52 s
    EXPECT_EQ(raised, std::vector<std::string>({"confetti", "confetti"}));
    // The frames bracket the close: 26 + 45 frames are 1.42 s after the click and nothing new has
    // come, while 6 more make 1.54 s and the shop has closed. closeOfShop must come before
    // shoppingFinished.
    runtime->StepFrames(45, 0.02f);
    EXPECT_EQ(raised, std::vector<std::string>({"confetti", "confetti"})) << "1 s after the second";
    runtime->StepFrames(6, 0.02f);
    EXPECT_EQ(raised, std::vector<std::string>({"confetti", "confetti", "closeOfShop", "finished"}));
    EXPECT_EQ(Shop::JustUnlockedUpgradeForBuyable(), gift);
    EXPECT_EQ(Stored("Lobby_Purchases"), "Gift;1") << "bought once";
}

TEST_F(TabbedShop, NewItemsCountOnceAcrossOpeningsAndClickingTheTabMarksThemSeen) {
    // The fixture brings four items at indices 0 to 3, so these two are stored under
    // Shop_Item_State4 and Shop_Item_State5.
    Item("Stool", "Bar", {10});  // index 4
    Item("Bench", "Bar", {10});  // index 5
    for (int opening = 0; opening < 2; ++opening) {
        BuyUpgradeTabbedPopup* popup = Open();
        UpgradeShopTab* bar = popup->shopTabs[2].Get();
        EXPECT_EQ(bar->NotifValue(), 2) << opening;
        EXPECT_FLOAT_EQ(bar->notificationCounter->canvasGroup->alpha, 1.0f);
        // A stored 1 means announced but not yet seen. Such an item still counts as new, which is
        // why the second opening shows 2 again, neither 0 nor 4.
        EXPECT_EQ(KTN::PlayerData::LoadInt("Shop_Item_State4", -1), 1) << opening;
        EXPECT_EQ(KTN::PlayerData::LoadInt("Shop_Item_State2", -1), -1) << "a free item is never announced";
        if (opening == 0) {
            popup->Close();
            runtime->StepFrames(2, 0.02f);
            continue;
        }
        bar->button->onClick.Invoke();
        EXPECT_EQ(popup->currentTab.Get(), bar);
        EXPECT_EQ(bar->NotifValue(), 0);
        EXPECT_FLOAT_EQ(bar->notificationCounter->canvasGroup->alpha, 0.0f);
        EXPECT_EQ(ShopMapNotifsChecker::LoadItemState(4), State::Seen);
        EXPECT_EQ(ShopMapNotifsChecker::LoadItemState(5), State::Seen);
        EXPECT_EQ(ShopMapNotifsChecker::LoadItemState(1), State::Locked) << "Sofa, on no tab of its own";
    }

    engine::SceneObject* badge = engine::SceneObject::Create("MapBadge");
    // The object stays inactive while its fields are filled, so the checker finds its items and
    // counter in place when activation makes it count.
    badge->SetActive(false);
    auto* checker = badge->AddComponent<ShopMapNotifsChecker>();
    checker->items = &all;
    checker->notifObject = badge->AddComponent<NotificationCounter>();
    badge->SetActive(true);
    EXPECT_EQ(checker->NotifCounter(), 1)
        << "Sofa, announced by the map's badge; the lobby's were seen on close";
    EXPECT_EQ(checker->notifObject->Count, 1);
    // Opening the shop from the map marks the announced items seen, and with nothing left to show
    // the badge hides itself.
    checker->OnShopOpened();
    EXPECT_EQ(ShopMapNotifsChecker::LoadItemState(1), State::Seen);
    EXPECT_FALSE(badge->ActiveSelf());
}

TEST_F(TabbedShop, ChangingTabRefillsAfterTheSlideAndTheOldTilesTakeNoTapMeanwhile) {
    Item("Stool", "Bar", {10});
    BuyUpgradeTabbedPopup* popup = Open();
    UpgradeItem* old = TileOf(popup, "Lamp");
    // The location changes at once but the tiles are replaced later. In between, the old tile has
    // no info, so a tap must not open a purchase for it.
    popup->shopTabs[2]->button->onClick.Invoke();
    EXPECT_EQ(popup->locationId, "Bar");
    EXPECT_EQ(old->info, nullptr) << "the shop made new items: the old tile lets go of its own";
    EXPECT_FALSE(old->button->interactable);
    old->button->onClick.Invoke();
    EXPECT_EQ(popup->shopBuyPopup.Get(), nullptr);
    // The refill falls between 10 frames (0.20 s) and 13 frames (0.26 s) after the click.
    runtime->StepFrames(10, 0.02f);
    EXPECT_EQ(TileOf(popup, "Stool"), nullptr) << "0.2 s: still sliding";
    runtime->StepFrames(3, 0.02f);
    EXPECT_NE(TileOf(popup, "Stool"), nullptr);
    EXPECT_NE(TileOf(popup, "Sofa"), nullptr) << "every location's items on every tab";
    EXPECT_EQ(TileOf(popup, "Lamp"), nullptr);
}

TEST_F(TabbedShop, AStoredItemStateOutsideItsRangeCountsAsNotYetAnnounced) {
    // -1 and 3 lie on either side of the valid states and 77 far beyond them. Each is reported
    // under its key and read as Locked.
    for (int stored : {-1, 3, 77}) {
        KTN::PlayerData::SaveInt("Shop_Item_State0", stored);
        engine::LogCapture log;
        EXPECT_EQ(ShopMapNotifsChecker::LoadItemState(0), State::Locked) << stored;
        EXPECT_TRUE(log.Contains("Shop_Item_State0")) << stored;
    }
    // The last stored value, 77, is still there at this point. Counting treats the item as
    // unannounced, includes it and overwrites the bad value with 1.
    EXPECT_EQ(ShopMapNotifsChecker::CountNewItems(&all, "Lobby"), 2);
    EXPECT_EQ(KTN::PlayerData::LoadInt("Shop_Item_State0", -1), 1) << "announced afresh";
}

TEST_F(TabbedShop, DuringTheTutorialTheShopStaysOpenAndBackStartsTheLevel) {
    LevelBalancing* level = tutorialLevel;
    // Set before the opening, because the purchase of the tutorial item and the disabled buttons
    // are decided while the popup opens.
    shop->ShowingMapTutorial = true;
    BuyUpgradeTabbedPopup* popup = OpenShop(level);
    EXPECT_EQ(Stored("Lobby_Purchases"), "Tutor;1") << "the tutorial item is bought at the opening";
    EXPECT_FALSE(popup->playButton->interactable);
    EXPECT_FALSE(popup->currentTab->button->interactable);
    EXPECT_FALSE(TileOf(popup, "Lamp")->button->interactable);
    popup->Close();
    runtime->StepFrames(2, 0.02f);
    EXPECT_TRUE(popup->IsOnStack()) << "the tutorial holds the shop open";

    // Back ends the tutorial first, which lifts the hold that made Close() ineffective above. The
    // popup is off the stack at once, with no frame stepped.
    popup->backButton->onClick.Invoke();
    EXPECT_FALSE(shop->ShowingMapTutorial);
    EXPECT_FALSE(popup->IsOnStack());
    EXPECT_EQ(MainScreenController::GetLastPlayedLevelInChapter(3), 5)
        << "level 25 was started from the shop";
}

TEST_F(TabbedShop, ClosingRaisesCloseOfShopAndGivesTheLevelAndTheLevelPopupBack) {
    LevelScheduler* scheduler = RunLevelClock();
    // Both flags are raised by hand so that the checks after Close() can show it resetting them.
    // No frame is stepped: the event and both resets happen within the call.
    scheduler->PausedInUi = true;
    WorldMapLevelPopup::playButtonBlocker() = true;
    Record("closeOfShop", KTN::GameEventSystem::Events().closeOfShop);
    BuyUpgradeTabbedPopup* popup = Open();
    popup->Close();
    EXPECT_EQ(raised, std::vector<std::string>({"closeOfShop"}));
    EXPECT_FALSE(scheduler->PausedInUi);
    EXPECT_FALSE(WorldMapLevelPopup::playButtonBlocker());
}

TEST_F(TabbedShop, AShopIdWithoutATabAndAFreeItemWithoutATileAreReportedWithoutACrash) {
    engine::LogCapture log;
    auto* popup = KTN::PopupManager::PopWindow(list->buyUpgradeTabbedPopup);
    // This changes the popped instance, not the template in `list`, so the second popup below
    // starts with its own key again. The "(Clone)" in the messages is the instance's name.
    popup->localRewardKey = "Missing";
    popup->InitShopPopup(nullptr, gift, false);
    EXPECT_TRUE(log.Contains("BuyUpgradeTabbedPopup(Clone): no tab for the shop id 'Missing'"));

    popup->Close();
    runtime->StepFrames(2, 0.02f);
    popup = KTN::PopupManager::PopWindow(list->buyUpgradeTabbedPopup);
    popup->InitShopPopup(nullptr, gift, false);  // the gift is not reached: the reward tab lists nothing
    // The free item is looked up at the last tile, the item count minus one: one item gives index
    // 0, as in the reward test, and an empty tab gives -1.
    EXPECT_TRUE(log.Contains("BuyUpgradeTabbedPopup(Clone): no tile at index -1 for the free item GiftItem"));
    runtime->StepFrames(2, 0.02f);
}

}  // namespace

// Uses the shop fixture directly, without the levels and manifest that TabbedShop adds.
class ShopMapButton : public TabbedShopTest {};

TEST_F(ShopMapButton, StaysLockedUntilAllLevelsAndUnlocksOnShopTutorialPassed) {
    engine::SceneObject* object = engine::SceneObject::Create("ShopButton");
    object->SetActive(false);
    auto* disabler = object->AddComponent<ShopButtonTutorialDisabler>();
    disabler->Button = object->AddComponent<engine::Button>();
    disabler->lockObj = engine::SceneObject::Create("Lock", object->GetTransform());
    // Activation comes after both fields are assigned, since that is when the component applies
    // the locked look to them. UnlockShop then has to reach the live button without a frame or
    // another activation.
    object->SetActive(true);
    EXPECT_FALSE(disabler->Button->interactable);
    EXPECT_TRUE(disabler->lockObj->ActiveSelf());
    Shop::UnlockShop();
    EXPECT_TRUE(disabler->Button->interactable);
    EXPECT_FALSE(disabler->lockObj->ActiveSelf());
}

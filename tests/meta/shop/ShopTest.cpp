/*
 * Covers the shop without most of its interface: what bonuses do to stations and buyable objects,
 * how purchases are stored and read back, which items a location lists, and how stored levels
 * reach the scene's objects. A purchase is kept as an "id;level" entry in the list of its item's
 * location, with a separate list for items sold everywhere. Loading merges the two lists and
 * brings the bought levels to the objects named like the items. Recording bonuses and event
 * listeners write into `heard`, so one comparison checks both what happened and in which order.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/ui/PopupList.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "level/LevelScheduler.h"
#include "level/ScoreSystem.h"
#include "meta/shop/BuyUpgradeTabbedPopup.h"
#include "meta/shop/ShopButton.h"
#include "meta/shop/ShopFixture.h"
#include "stations/Service.h"

namespace {

using Purchases = std::vector<Shop::Purchase>;

// "20%" and "30%" are read as 20 and 30, so the current value is 20/30 and the maximum 30. Text
// that is no number, such as "x3", gives 0 and an error naming the bonus instead of throwing.
TEST_F(ShopTest, PercentBonusValuesReadBothSidesWithoutTheSign) {
    auto* bonus = MakeOwnBonus<BonusMoodDropTime>(1.5f);
    bonus->From = "20%";
    bonus->To = "30%";
    EXPECT_FLOAT_EQ(bonus->CurrentVal(), 2.0f / 3.0f);
    EXPECT_FLOAT_EQ(bonus->IncreaseVal(), 1.5f);
    EXPECT_FLOAT_EQ(bonus->MaxVal(), 30.0f);
    bonus->To = "x3";
    engine::LogCapture log;
    EXPECT_FLOAT_EQ(bonus->MaxVal(), 0.0f);
    EXPECT_TRUE(log.Contains("Bonus 'bonus': To 'x3' is not a number"));
}

// The result is cut to whole milliseconds each time: 10001 x 1.5 = 15001.5 becomes 15001, and
// 15001 x 1.5 = 22501.5 becomes 22501. The second step starts from the stored 15001; keeping the
// fraction would have given 22502.
TEST_F(ShopTest, MoodDropBonusChangesOnlyTheStationsOwnParametersAndMultipliesEachTime) {
    Station* first = DeskStation("First");
    Station* second = DeskStation("Second");
    auto* bonus = MakeOwnBonus<BonusMoodDropTime>(1.5f);
    // The first application gives the station its own copy of the shared parameters, under the
    // same name. The other desk and the asset must keep 10001, or one upgrade would change every
    // station of the kind.
    bonus->ApplyToUpgradable(first);
    EXPECT_EQ(first->parameters->customerMoodDroppingDuration, 15001);
    EXPECT_EQ(first->parameters->GetName(), "Desk");
    EXPECT_EQ(second->parameters->customerMoodDroppingDuration, 10001);
    EXPECT_EQ(desk.customerMoodDroppingDuration, 10001) << "the shared asset stays";
    bonus->ApplyToUpgradable(first);
    EXPECT_EQ(first->parameters->customerMoodDroppingDuration, 22501);
    bonus->ApplyToUpgradable(MakeButton<GameButton>("Plain"));  // not a station: nothing
}

// With no level running the bonus reaches the station, 10001 x 2 = 20002. In a level of another
// location it does nothing; a second application would have made it 40004.
TEST_F(ShopTest, LocationMoodDropActsOnlyInItsLocationsLevelsAndEverywhereOutsideALevel) {
    Station* station = DeskStation("Desk1");
    auto* bonus = MakeOwnBonus<BonusLocationMoodDropTime>(2.0f);
    bonus->location = LevelBalancing::LocationType::Bar;
    bonus->ApplyToUpgradable(nullptr);
    EXPECT_EQ(station->parameters->customerMoodDroppingDuration, 20002) << "outside a level it acts globally";
    LevelBalancing office;
    office.locationType = LevelBalancing::LocationType::Office;
    // The bonus compares its location with the level set here, so this has to come before the
    // second application.
    RunLevelClock()->CurrentLevel = &office;
    bonus->ApplyToUpgradable(nullptr);
    EXPECT_EQ(station->parameters->customerMoodDroppingDuration, 20002) << "a bar bonus in an office level";
}

// A station without parameters has nothing to copy, which is an error and not a silent skip.
TEST_F(ShopTest, StationBonusOnAStationWithoutParametersThrows) {
    Station* bare = MakeButton<Station>("Bare");
    // Caught by hand because the message is checked too; FAIL covers the case where nothing is
    // thrown.
    try {
        MakeOwnBonus<BonusStationHeartPoints>(2.0f)->ApplyToUpgradable(bare);
        FAIL() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "Station 'Bare' has no StationParameters to instantiate!");
    }
}

// Copying the parameters is not enough, as the copy would still point to the shared services. The
// service is copied as well: the station's own goes from 1000 to 500 while the shared one stays at
// 1000.
TEST_F(ShopTest, TreatmentBonusWorksOnTheStationsOwnServiceCopies) {
    HeroService treatment;
    treatment.SetName("Massage");
    treatment.heroTimedAnimation.duration = 1000;
    desk.services = {&treatment};
    Station* station = DeskStation("Spa");
    MakeOwnBonus<BonusTreatmentSpeed>(0.5f)->ApplyToUpgradable(station);
    // The copy must keep its derived type; a plain Service copy would give null here.
    auto* copy = dynamic_cast<HeroService*>(station->parameters->services.at(0));
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &treatment);
    EXPECT_EQ(copy->GetName(), "Massage");
    EXPECT_EQ(copy->heroTimedAnimation.duration, 500);
    EXPECT_EQ(treatment.heroTimedAnimation.duration, 1000);
}

// The plant has one level that is not bought, so the start of the shift hides its picture unless
// notDisableImage is set.
TEST_F(ShopTest, BuyableAtLevelZeroIsHiddenAtTheShiftStartUnlessItKeepsItsImage) {
    for (const bool keep : {false, true}) {
        BuyableObject* plant = Buyable("Plant", {{}}, [&](BuyableObject& b) { b.notDisableImage = keep; });
        // Switched on first, so that a hidden picture can only be the work of the event.
        plant->spriteRenderer->SetEnabled(true);
        events().startOfShift.Invoke(nullptr);
        EXPECT_EQ(plant->spriteRenderer->IsEnabled(), keep) << keep;
        EXPECT_EQ(plant->GetShopId(), "Plant") << "the name serves as shop id";
        // Removed at once, so that the second pass does not share the scene and its events with
        // the first plant.
        engine::DestroyImmediate(plant->GetSceneObject());
    }
}

// Within a level the last bonus goes first. The object receives all of them before any linked
// station does; after that each bonus visits every station before the next bonus starts.
TEST_F(ShopTest, BuyableLevelGoesToItselfThenToEachLinkedStationBonusByBonus) {
    Station* a = DeskStation("StationA");
    Station* b = DeskStation("StationB");
    BuyableObject* machine = Buyable("Machine", {{Recording("B1"), Recording("B2")}}, [&](BuyableObject& o) {
        o.Upgradables = {a, b};
    });
    // -1 stands below the first level and applies nothing.
    machine->ApplyUpgradeLevel(-1);
    EXPECT_TRUE(heard.empty());
    machine->ApplyUpgradeLevel(0);
    EXPECT_EQ(heard, (std::vector<std::string>{"B2>Machine", "B1>Machine", "B2>StationA", "B2>StationB",
                                               "B1>StationA", "B1>StationB"}));
    engine::LogCapture log;
    // The machine has one level, index 0, so index 1 is reported and not read.
    machine->ApplyUpgradeLevel(1);
    EXPECT_TRUE(log.Contains("BuyableObject (Machine) has no upgrade level 1"));
}

// "Holes" has a level whose only bonus is null and a level with no bonuses at all, and each gets
// its own message. The levels are unnamed, hence the empty quotes.
TEST_F(ShopTest, BuyableSanityCheckReportsMissingLevelsAndBonuses) {
    engine::LogCapture log;
    Buyable("Empty", {})->SanityCheck();
    Buyable("Holes", {{nullptr}, {}})->SanityCheck();
    EXPECT_TRUE(log.Contains("BuyableObject (Empty) cannot be bought because it has no available upgrade."));
    EXPECT_TRUE(log.Contains("ShopUpgrade '' has an undefined (null) Bonus."));
    EXPECT_TRUE(log.Contains("ShopUpgrade '' does not provide any Bonus."));
}

// Each purchase appends the level just reached, counted from 1, and earlier entries stay. The sofa
// is sold on every location, so it goes to the AllLevels list although the shop was opened for the
// lobby.
TEST_F(ShopTest, BuyingStoresEachLevelInTheItemsOwnListNewestLast) {
    shop->InitShop("Lobby");
    auto find = [&](const char* id) {
        for (UpgradeInfo* item : shop->GetLocationShopItems("Lobby"))
            if (item->Id == id) return item;
        return static_cast<UpgradeInfo*>(nullptr);
    };
    ASSERT_NE(find("Lamp"), nullptr);
    shop->BuyItem(find("Lamp"));
    shop->BuyItem(find("Lamp"));
    shop->BuyItem(find("Sofa"));
    EXPECT_EQ(Stored("Lobby_Purchases"), "Lamp;1,Lamp;2");
    EXPECT_EQ(Stored("AllLevels_Purchases"), "Sofa;1");
    EXPECT_EQ(find("Lamp")->Level, 2);
    // A second all-levels entry appends exactly one; a location purchase copies none of them.
    shop->BuyItem(find("Sofa"));
    shop->BuyItem(find("Tutor"));
    EXPECT_EQ(Stored("AllLevels_Purchases"), "Sofa;1,Sofa;2");
    EXPECT_EQ(Stored("Lobby_Purchases"), "Lamp;1,Lamp;2,Tutor;1");
}

// Asking for "AllLevels" itself must not append that list to itself, which would give the sofa
// twice.
TEST_F(ShopTest, ReadsGiveTheLocationsEntriesThenTheAllLevelsOnes) {
    EXPECT_TRUE(Shop::LoadLocationPurchases("Lobby").empty());
    KTN::PlayerData::SaveString("AllLevels_Purchases", "Sofa;1");
    EXPECT_EQ(Shop::LoadLocationPurchases("Lobby"), (Purchases{{"Sofa", 1}}));
    KTN::PlayerData::SaveString("Lobby_Purchases", "Lamp;1");
    EXPECT_EQ(Shop::LoadLocationPurchases("Lobby"), (Purchases{{"Lamp", 1}, {"Sofa", 1}}));
    EXPECT_EQ(Shop::LoadLocationPurchases("AllLevels"), (Purchases{{"Sofa", 1}})) << "read once";
}

// The bad entry stands between two good ones, so both must survive: skipping it may neither stop
// the reading nor swallow the entry behind it. The cases are a missing separator, a level that is
// not a number, a negative one, a fraction, an empty one, and both parts empty.
TEST_F(ShopTest, MalformedStoredEntriesAreReportedAndSkipped) {
    const char* entries[] = {"Lamp", "Lamp;x", "Lamp;-1", "Lamp;1.5", "Lamp;", ";"};
    for (const char* bad : entries) {
        SCOPED_TRACE(bad);
        KTN::PlayerData::SaveString("Lobby_Purchases", std::string("Sofa;1,") + bad + ",Lamp;1");
        engine::LogCapture log;
        EXPECT_EQ(Shop::LoadLocationPurchases("Lobby"), (Purchases{{"Sofa", 1}, {"Lamp", 1}}));
        EXPECT_TRUE(log.Contains(std::string("Lobby_Purchases holds a malformed entry '") + bad + "'"));
    }
}

// A list of a million empty entries is read at once: three lines name the first, one counts the rest.
TEST_F(ShopTest, ManyMalformedEntriesGiveTheFirstFewLinesAndACount) {
    // Each comma starts one more empty entry, so a million of them are malformed: 3 are named and
    // 1000000 - 3 = 999997 counted, four lines in all.
    KTN::PlayerData::SaveString("Lobby_Purchases", "Sofa;1" + std::string(1000000, ','));
    engine::LogCapture log;
    EXPECT_EQ(Shop::LoadLocationPurchases("Lobby"), (Purchases{{"Sofa", 1}}));
    EXPECT_EQ(log.Count(engine::LogType::Error, "holds a malformed entry ''"), 3);
    EXPECT_EQ(log.Count(engine::LogType::Error, "Lobby_Purchases holds 999997 more malformed entries"), 1);
    EXPECT_EQ(log.Lines().size(), 4u);
}

// Buying raises upgradeBought with the item's id first, then upgradePurchasedForLocation with the
// location. The lamp costs 100 of 500 gold, the tutorial item 3 diamonds and no gold, the gift
// nothing.
TEST_F(ShopTest, BuyingRaisesItsEventsInOrderAndPaysGoldDiamondsOrNothing) {
    Record<KTN::StringEvent, std::string>(events().upgradeBought, "bought",
                                          [](const std::string& s) { return s; });
    Record<KTN::StringEvent, std::string>(events().upgradePurchasedForLocation, "for",
                                          [](const std::string& s) { return s; });
    shop->currentPlayerMoney(500);
    // Before InitShop, because a free item is not listed until it has been reached.
    gift->ReachFreeUpgrade();
    shop->InitShop("Lobby");
    auto item = [&](UpgradeInfo* asset) {
        for (UpgradeInfo* listed : shop->shopUpgrades)
            if (listed->Id == asset->Id) return listed;
        return static_cast<UpgradeInfo*>(nullptr);
    };
    shop->BuyItem(item(lamp));
    // Compared before the other purchases, which would add their own events.
    EXPECT_EQ(heard, (std::vector<std::string>{"bought Lamp", "for Lobby"}));
    EXPECT_EQ(KTN::PlayerData::LoadInt("PlayerMoney", 0), 400);
    // Only the difference matters, so the test does not depend on the amount spent before.
    const int spentBefore = KTN::PlayerData::LoadInt("DiamondsSpent", 0);
    shop->BuyItem(item(tutor));
    EXPECT_EQ(KTN::PlayerData::LoadInt("PlayerMoney", 0), 400) << "a diamond level costs no gold";
    EXPECT_EQ(KTN::PlayerData::LoadInt("DiamondsSpent", 0), spentBefore + 3);
    shop->BuyItem(item(gift));
    EXPECT_EQ(KTN::PlayerData::LoadInt("PlayerMoney", 0), 400);
    EXPECT_EQ(KTN::PlayerData::LoadInt("DiamondsSpent", 0), spentBefore + 3);
    // Asked of the asset itself, although the purchase went through the listed item.
    EXPECT_TRUE(lamp->IsJustUpgraded());
}

// A location lists its own items and those sold everywhere, in the order of the asset's list; the
// bar has none of its own and shows only the sofa. The gift appears under "Reward" and in the
// lobby once reached.
TEST_F(ShopTest, TabsListTheirItemsAndAFreeOneOnlyOnceReached) {
    auto ids = [&] {
        std::vector<std::string> listed;
        for (const UpgradeInfo* item : shop->shopUpgrades) listed.push_back(item->Id);
        return listed;
    };
    shop->InitShop("Reward");
    EXPECT_TRUE(ids().empty());
    gift->ReachFreeUpgrade();
    shop->InitShop("Reward");
    EXPECT_EQ(ids(), (std::vector<std::string>{"Gift"}));
    shop->InitShop("Lobby");
    EXPECT_EQ(ids(), (std::vector<std::string>{"Lamp", "Sofa", "Gift", "Tutor"}));
    shop->InitShop("Bar");
    EXPECT_EQ(ids(), (std::vector<std::string>{"Sofa"}));
    // The first of the two tiers has no item and adds no empty entry.
    EXPECT_EQ(Shop::GetTierRewardShopItems(), (std::vector<UpgradeInfo*>{gift}));
}

// Items alone are not enough: without an object in the scene to upgrade, the visit finishes at
// once. A station named like the lamp, with one level to sell, makes it start.
TEST_F(ShopTest, AVisitStartsOnlyWhenSomethingCanBeBought) {
    events().startOfShop.AddListener(KTN::Listener::Of([this] { heard.push_back("start"); }), this);
    events().shoppingFinished.AddListener(KTN::Listener::Of([this] { heard.push_back("finished"); }), this);
    shop->InitShop("Lobby");
    EXPECT_EQ(heard, (std::vector<std::string>{"finished"}));
    heard.clear();
    DeskStation("Lamp", {{}});
    shop->InitShop("Lobby");
    EXPECT_EQ(heard, (std::vector<std::string>{"start"}));
}

// Applying a level multiplies the station's parameters, so a level applied twice would count
// twice. The object's current level tells which ones it already has, and only those above it are
// applied.
TEST_F(ShopTest, LevelStartBringsEachBoughtLevelToAnObjectOnce) {
    auto* slower = MakeOwnBonus<BonusMoodDropTime>(1.5f);
    Station* lamp = DeskStation("Lamp", {{slower}, {slower}});
    GameButton* kept = MakeButton<GameButton>("Kept", [&](GameButton& b) {
        b.availableUpgrades.resize(1);
        b.currentUpgradeLevel = 1;
    });
    BuyableObject* plant = Buyable("Plant", {{Recording("grow")}});
    KTN::PlayerData::SaveString("Lobby_Purchases", "Lamp;1");
    Shop::LoadAndApplyLocationPurchases("Lobby");
    EXPECT_EQ(lamp->parameters->customerMoodDroppingDuration, 15001);
    EXPECT_EQ(lamp->CurrentUpgradeLevel(), 1);
    EXPECT_EQ(kept->CurrentUpgradeLevel(), 1) << "no entry: the scene's level stays";
    EXPECT_TRUE(kept->GetSpriteRenderer()->IsEnabled());
    EXPECT_FALSE(plant->spriteRenderer->IsEnabled()) << "not bought: hidden";
    // The intro's second application and a timeline's bring nothing new.
    Shop::LoadAndApplyLocationPurchases("Lobby");
    EXPECT_EQ(lamp->parameters->customerMoodDroppingDuration, 15001);
    // A later purchase brings only the level above.
    KTN::PlayerData::SaveString("Lobby_Purchases", "Lamp;1,Lamp;2,Plant;1");
    Shop::LoadAndApplyLocationPurchases("Lobby");
    EXPECT_EQ(lamp->parameters->customerMoodDroppingDuration, 22501);
    EXPECT_EQ(heard, (std::vector<std::string>{"grow>Plant"}));
    EXPECT_TRUE(plant->spriteRenderer->IsEnabled());
}

// The lamp has one level. The entry for level 5 is reported, and the valid entry beside it is not
// applied either, so the station stays at level 0.
TEST_F(ShopTest, AnEntryPastTheObjectsLevelsIsReportedAndNeverApplied) {
    Station* lamp = DeskStation("Lamp", {{Recording("one")}});
    KTN::PlayerData::SaveString("Lobby_Purchases", "Lamp;1,Lamp;5");
    engine::LogCapture log;
    Shop::LoadAndApplyLocationPurchases("Lobby");
    EXPECT_TRUE(log.Contains("'Lamp;5', past the levels of Lamp"));
    EXPECT_TRUE(heard.empty());
    EXPECT_EQ(lamp->CurrentUpgradeLevel(), 0);
    shop->InitShop("Lobby");
    shop->GetLocationShopItems("Lobby");
    EXPECT_TRUE(log.Contains("Lobby_Purchases holds 'Lamp;5', past the levels of Lamp"));
}

// The shop keeps references to the scene objects it found, and the objects may be destroyed during
// the visit. The entry then stays in the list but reads as null, and both finishing the visit and
// buying must cope with that.
TEST_F(ShopTest, AVisitOutlivesTheObjectsItFound) {
    Station* lamp = DeskStation("Lamp", {{}});
    shop->InitShop("Lobby");
    ASSERT_EQ(shop->upgradables.size(), 1u);
    engine::DestroyImmediate(lamp->GetSceneObject());  // a scene load between the visit and its end
    EXPECT_EQ(shop->upgradables[0].Get(), nullptr);
    shop->ShoppingFinished();
    RunLevelClock();
    shop->BuyItem(shop->shopUpgrades.at(0));
    EXPECT_EQ(Stored("Lobby_Purchases"), "Lamp;1");
}

// The tag compares the gold with the price of the object's next level: 99 is too little for 100,
// exactly 100 is enough.
TEST_F(ShopTest, PriceTagsFollowTheGoldAndGoWhenTheVisitEnds) {
    engine::Sprite able, unable;
    BuyableObject* lampObject = Buyable("Lamp", {{}});
    lampObject->availableUpgrades[0].price = 100;
    Anchored(lampObject, {0.0f, 0.0f}, {0.0f, 1.0f});
    engine::SceneObject* object = engine::SceneObject::Create("Tag Lamp");
    auto* tag = object->AddComponent<ShopButton>();
    tag->priceTagImage =
        engine::SceneObject::Create("Price", object->GetTransform())->AddComponent<engine::Image>();
    tag->ableToBuySprite = &able;
    tag->unableToBuySprite = &unable;
    tag->SetUpgradable(lampObject);
    shop->shopButtons.emplace_back(tag);
    // Still safe to ask after the tag has been destroyed, which the raw pointer is not.
    engine::Ref<ShopButton> alive = tag;
    shop->currentPlayerMoney(99);
    EXPECT_EQ(tag->priceTagImage->sprite.Get(), &unable) << "100 gold";
    shop->currentPlayerMoney(100);
    EXPECT_EQ(tag->priceTagImage->sprite.Get(), &able);
    shop->ShoppingFinished();
    // The tag's destruction is checked after a frame has run.
    runtime->Step(0.02f);
    EXPECT_FALSE(alive.IsAlive());
    EXPECT_TRUE(shop->shopButtons.empty());
}

// The button gives the popup neither a level nor a free item, and both must arrive as null.
TEST_F(ShopTest, TheShopButtonOpensTheTabbedShopWithNoLevelAndNoFreeItem) {
    auto* list = static_cast<KTN::PopupList*>(
        runtime->GetResources().Add("Parameters/PopupList", std::make_unique<KTN::PopupList>()));
    engine::SceneObject* canvas = engine::SceneObject::Create("Canvas");
    canvas->tag = "MainCanvas";
    canvas->AddComponent<engine::Canvas>();
    engine::SceneObject* object = engine::SceneObject::Create("TabbedShop");
    // The template is inactive before the component is added, so it does not start working itself;
    // the popup that opens is a copy of it.
    object->SetActive(false);
    list->buyUpgradeTabbedPopup = object->AddComponent<BuyUpgradeTabbedPopup>();
    shop->OnShopButtonPressed();
    runtime->Step(0.02f);
    auto* open = runtime->FindObjectOfType<BuyUpgradeTabbedPopup>();
    ASSERT_NE(open, nullptr);
    EXPECT_NE(open, list->buyUpgradeTabbedPopup);
    EXPECT_EQ(open->GetCurrentLocation(), nullptr);
    EXPECT_EQ(open->freeUpgradeItemInfo, nullptr);
}

}  // namespace

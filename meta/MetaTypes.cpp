/*
 * Puts the meta game's types into the type registry and fills three shared hooks through which the
 * level, the stations and the phone reach the likes, the shop, the world map and the main screen.
 * RegisterMetaTypes is the entry point: it registers, then calls the three install functions. Hook
 * functions that need a live manager, shop or main screen look it up on every call, so they can be
 * installed before it exists; while it is absent they do nothing or answer false, 0 or null.
 */
#include "meta/MetaTypes.h"

#include <functional>
#include <string>

#include "app/effects/LikesHook.h"
#include "app/ui/HorizontalScroll.h"
#include "app/ui/NotificationCounter.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "app/ui/ScrollBase.h"
#include "app/ui/ScrollObject.h"
#include "app/ui/TierIcon.h"
#include "engine/Runtime.h"
#include "engine/TypeRegistry.h"
#include "hud/CurrencyCounter.h"
#include "level/Location.h"
#include "level/MetaGameHook.h"
#include "meta/CreditsPopup.h"
#include "meta/MainMenuWindow.h"
#include "meta/NewLocationPopup.h"
#include "meta/NewProductsPopup.h"
#include "meta/NotificationsManager.h"
#include "meta/achievements/AchievementDefinition.h"
#include "meta/achievements/AchievementsBook.h"
#include "meta/achievements/AchievementsDirectory.h"
#include "meta/achievements/AchievementsPopup.h"
#include "meta/achievements/AchievementsTracker.h"
#include "meta/achievements/AchievementsWindow.h"
#include "meta/achievements/CocktailAchievementCounter.h"
#include "meta/likes/SmcManager.h"
#include "meta/likes/SmcSettings.h"
#include "meta/likes/SmcTier.h"
#include "meta/likes/TierPopup.h"
#include "meta/mainscreen/HomeScreenTutorial.h"
#include "meta/mainscreen/HotelExterior.h"
#include "meta/mainscreen/IntroAnimationController.h"
#include "meta/mainscreen/MainScreenController.h"
#include "meta/mainscreen/MainScreenScroll.h"
#include "meta/mainscreen/ScrollMagnifier.h"
#include "meta/mainscreen/ScrollMask.h"
#include "meta/shop/Bonuses.h"
#include "meta/shop/BuyUpgradePopup.h"
#include "meta/shop/BuyUpgradeTabbedPopup.h"
#include "meta/shop/Shop.h"
#include "meta/shop/ShopButton.h"
#include "meta/shop/ShopBuyPopup.h"
#include "meta/shop/ShopMapNotifsChecker.h"
#include "meta/shop/ShopStat.h"
#include "meta/shop/UpgradeInfo.h"
#include "meta/shop/UpgradeItem.h"
#include "meta/shop/UpgradeShopTab.h"
#include "meta/stickers/PurchaseStickerPopup.h"
#include "meta/stickers/StickerCollectionWindow.h"
#include "meta/stickers/StickerData.h"
#include "meta/stickers/StickerGroup.h"
#include "meta/stickers/StickerManager.h"
#include "meta/worldmap/AmbienceTracker.h"
#include "meta/worldmap/FirstTierRewardActivator.h"
#include "meta/worldmap/MetaGameSectionHeaderUI.h"
#include "meta/worldmap/WorldMapChallengePopup.h"
#include "meta/worldmap/WorldMapChapterButton_UI.h"
#include "meta/worldmap/WorldMapDayButton_UI.h"
#include "meta/worldmap/WorldMapLevelPopup.h"
#include "meta/worldmap/WorldMap_UI.h"
#include "stations/Bonus.h"
#include "stations/BuyableObject.h"
#include "stations/ShopHook.h"

namespace {

// The likes as the shift's interface, the stations and the phone reach them.
SmcManager* Likes() {
    // Null while no manager exists. The result is not kept, so a hook call made after a scene
    // change meets the manager of that moment.
    return SmcManager::Instance();
}

// None of these lambdas captures anything, so the hook holds no pointer to a manager that may
// since be gone. Running the install again just stores the same functions once more.
void InstallLikesHook() {
    LikesHook& hook = LikesHook::Installed();
    // Tells a missing manager from a real zero: smcScore and previousTierMaxScore can answer 0 in
    // both cases.
    hook.enabled = [] { return Likes() != nullptr; };
    hook.anySmcScore = [](glm::vec3 pos, int score) {
        if (SmcManager* likes = Likes()) likes->AnySMCScore(pos, score);
    };
    // A meter offered while there is no manager is not remembered here, so the manager has to
    // exist first.
    hook.initSmcMeter = [](SMCMeter* meter) {
        if (SmcManager* likes = Likes()) likes->InitSmcMeter(meter);
    };
    hook.smcScore = [] { return Likes() ? Likes()->SmcScore() : 0; };
    hook.previousTierMaxScore = [] { return Likes() ? Likes()->GetPreviousTierMaxScore() : 0; };
    hook.currentTier = []() -> const SmcTier* { return Likes() ? Likes()->GetCurrentTier() : nullptr; };
    hook.tierByIndex = [](int index) -> const SmcTier* {
        return Likes() ? Likes()->GetTierByIndex(index) : nullptr;
    };
    // The manager and its settings may each be missing; both cases give 0, so a loop over the
    // tiers runs no rounds.
    hook.tierCount = [] {
        const SmcSettings* settings = Likes() ? Likes()->GetSmcSettings() : nullptr;
        return settings ? static_cast<int>(settings->SmcTiers.size()) : 0;
    };
    // The popup list may be missing and PopWindow may give back null, so Init runs only on a
    // window that was returned.
    hook.openTierPopup = [] {
        const KTN::PopupList* list = KTN::PopupManager::popupList();
        if (TierPopup* popup = KTN::PopupManager::PopWindow<TierPopup>(list ? list->TierPopup : nullptr))
            popup->Init();
    };
    // The five readers from here on take a tier by reference and need no manager. A caller must
    // first check the pointer it got from currentTier or tierByIndex, as either can be null.
    hook.maxScore = [](const SmcTier& tier) { return tier.MaxScore; };
    hook.tierSprite = [](const SmcTier& tier) { return tier.TierSprite; };
    hook.rewardSprite = [](const SmcTier& tier) { return tier.RewardSprite; };
    hook.nameLocal = [](const SmcTier& tier) { return tier.NameLocal(); };
    hook.descriptionLocal = [](const SmcTier& tier) { return tier.DescriptionLocal(); };
}

// The upgrade shop as the stations, the level and the phone reach it.
const UpgradeInfo* ShopItem(int index) {
    // Looks the upgrade up by its place in the shop's list. No shop, no list and an index outside
    // it all give null, so callers have one check to make. With three upgrades, 0 to 2 reach an
    // entry, while -1 and 3 give null.
    const Shop* shop = Shop::Instance();
    const AllShopUpgrades* all = shop ? shop->AllShopUpgrades : nullptr;
    // The negative test has to come before the cast to size_t below, which would turn -1 into a
    // huge index. The size is cast to int so that the comparison stays signed.
    if (!all || index < 0 || index >= static_cast<int>(all->Upgrades.size())) return nullptr;
    return all->Upgrades[static_cast<size_t>(index)];
}

// Mixes two kinds of entry: those that need the live Shop look it up on each call, while the
// purchase loaders and the pending upgrade go through static functions and can be called without
// one.
void InstallShopHook() {
    ShopHook& hook = ShopHook::Installed();
    hook.isJustUpgraded = [](IUpgradable* upgradable) {
        if (Shop* shop = Shop::Instance()) shop->IsJustUpgraded(upgradable);
    };
    hook.loadAndApplyLocationPurchases = &Shop::LoadAndApplyLocationPurchases;
    hook.loadAndApplyAllLocationPurchases = &Shop::LoadAndApplyAllLocationPurchases;
    hook.hasJustUnlockedUpgrade = [] { return Shop::JustUnlockedUpgradeForBuyable() != nullptr; };
    // Id and level must both match: with level 2 of an id pending, asking for level 1 of the same
    // id answers false.
    hook.isJustUnlockedUpgrade = [](const std::string& id, int level) {
        const UpgradeInfo* pending = Shop::JustUnlockedUpgradeForBuyable();
        return pending != nullptr && pending->Id == id && pending->Level == level;
    };
    // The accessor returns the slot itself, so assigning null empties it; from then on
    // hasJustUnlockedUpgrade answers false until another upgrade is stored there.
    hook.clearJustUnlockedUpgrade = [] { Shop::JustUnlockedUpgradeForBuyable() = nullptr; };
    // Counts every entry, locked ones too, so 0 to count - 1 are the indices that shopItemOnOffer
    // can look up.
    hook.shopItemCount = [] {
        const Shop* shop = Shop::Instance();
        return shop && shop->AllShopUpgrades ? static_cast<int>(shop->AllShopUpgrades->Upgrades.size()) : 0;
    };
    // On offer means that the entry exists, is unlocked, and is not a free upgrade at its current
    // level. An index out of range comes back from ShopItem as null and answers false.
    hook.shopItemOnOffer = [](int index) {
        const UpgradeInfo* item = ShopItem(index);
        return item && item->Unlocked() && !item->IsCurrentLevelFreeUpgrade();
    };
}

// The world map, the new-location popup and the main screen as the level and the phone reach them.
void InstallMetaGameHook() {
    MetaGameHook& hook = MetaGameHook::Installed();
    hook.selectLevel = [](const LevelBalancing* level) { WorldMap_UI::lastSelectedlevel(level); };
    // The callback reaches the popup only when the popup opened and a location was given; in the
    // other cases nothing here calls it.
    hook.popNewLocationPopup = [](const Location* unlocked, std::function<void()> callback) {
        KTN::PopupList* list = KTN::PopupManager::popupList();
        NewLocationPopup* popup = list ? KTN::PopupManager::PopWindow(list->NewLocationPopup) : nullptr;
        // shopUpgradeId goes in as the name, because NewLocationPopup::Init takes a localization
        // key there and not a finished text.
        if (popup && unlocked)
            popup->Init(unlocked->locationIcon, unlocked->shopUpgradeId, std::move(callback));
    };
    // Hands out the address of a field inside the screen, so the pointer is good only while that
    // screen lives; ask again for each use instead of keeping it. Null means that no main screen
    // was found.
    hook.derezivaTutor = []() -> bool* {
        MainScreenController* screen = engine::Runtime::Current().FindObjectOfType<MainScreenController>();
        return screen ? &screen->IsDerezivaTutor : nullptr;
    };
}

}  // namespace

// Each call names its type at compile time, so a new type needs its header among the includes
// above as well as a line here.
void RegisterMetaTypes(engine::TypeRegistry& registry) {
    registry.Register<SmcManager>();
    registry.Register<CurrencyCounter>();
    registry.Register<TierIcon>();
    registry.Register<Achievements::AchievementDefinition>();
    registry.Register<Achievements::RestockAchievement>();
    registry.Register<Achievements::WalkAchievement>();
    registry.Register<Achievements::AchievementsTracker>();
    registry.Register<CocktailAchievementCounter>();
    registry.Register<FrogTimelineAchievement>();
    registry.Register<AchievementLockedOverlay>();
    registry.Register<AchievementPage>();
    registry.Register<AchievementsViewer>();
    registry.Register<AchievementChangePageButton>();
    registry.Register<AchievementsButton>();
    registry.Register<AchievementsWindowButton>();
    registry.Register<AchievementItem>();
    registry.Register<Bonus>();
    registry.Register<NewLocationPopup>();
    registry.Register<Shop>();
    registry.Register<ShopButton>();
    registry.Register<StickerData>();
    registry.Register<StickerGroup>();
    registry.Register<StickerManager>();
    registry.Register<StickerCollectionButton>();
    registry.Register<StickerGroupButtonUI>();
    registry.Register<StickerGroupContainerUI>();
    registry.Register<StickerUI>();
    registry.Register<BookColorButtonUI>();
    registry.Register<BookColorContainerUI>();
    registry.Register<StickerCollectionBook>();
    registry.Register<WorldMap_UI>();
    registry.Register<FirstTierRewardActivator>();
    registry.Register<Achievements::AchievementsDirectory>();
    registry.Register<MainMenuWindow>();
    registry.Register<MainMenuLauncher>();
    registry.Register<CreditsWindow>();
    registry.Register<CurrencyCounter>();
    registry.Register<ScrollBase>();
    registry.Register<ScrollObject>();
    registry.Register<CreditsPopup>();
    registry.Register<BuyUpgradeTabbedPopup>();
    registry.Register<ShopBuyPopup>();
    registry.Register<ShopStat>();
    registry.Register<UpgradeItem>();
    registry.Register<UpgradeShopTab>();
    registry.Register<ShopTutorial>();
    registry.Register<NotificationCounter>();
    registry.Register<ShopMapNotifsChecker>();
    registry.Register<ShopButtonTutorialDisabler>();
    registry.Register<SummonShop>();
    registry.Register<AchievementsPopup>();
    registry.Register<TierPopup>();
    registry.Register<NewProductsPopup>();
    registry.Register<NotificationsManager>();
    registry.Register<BuyOtherGame>();
    registry.Register<BuyUpgradePopup>();
    registry.Register<WorldMapLevelPopup>();
    registry.Register<WorldMapChallengePopup>();
    registry.Register<StickerCollectionWindow>();
    registry.Register<PurchaseStickerPopup>();
    registry.Register<AchievementsWindow>();
    registry.Register<MainScreenController>();
    // The upgrade list and its entries, which ShopItem reads by index.
    registry.Register<UpgradeInfo>();
    registry.Register<AllShopUpgrades>();
    registry.Register<BuyableObject>();
    registry.Register<SmcSettings>();
    registry.Register<HorizontalScroll>();
    registry.Register<HomeScreenTutorial>();
    registry.Register<HotelExterior>();
    registry.Register<IntroAnimationController>();
    registry.Register<IntroBuildings>();
    registry.Register<IntroCurtain>();
    registry.Register<MainScreenScroll>();
    registry.Register<LevelChapterScroll>();
    registry.Register<ScrollMagnifier>();
    registry.Register<ScrollMask>();
    registry.Register<MetaGameSectionHeaderUI>();
    registry.Register<WorldMapDayButton_UI>();
    registry.Register<LevelNodesContainer>();
    registry.Register<WorldMapChapterButton_UI>();
    registry.Register<KTN::AmbienceSFXPoint>();
    registry.Register<KTN::AmbienceTracker>();
    // The bonus kinds run from here to the end of the list; Bonus itself is registered further up.
    registry.Register<BonusAdditionalScoreForHearts>();
    registry.Register<BonusBarBlueBottle>();
    registry.Register<BonusBarCleanTable>();
    registry.Register<BonusBarCleaningSpeed>();
    registry.Register<BonusBarCocktailDecayTime>();
    registry.Register<BonusBarCocktailPreparationTime>();
    registry.Register<BonusBarCocktailTreatmentSpeed>();
    registry.Register<BonusZozuzerSpeed>();
    registry.Register<BunusZozuzerSpeed>();
    registry.Register<BonusInfiniteMoodDropTime>();
    registry.Register<BonusCheckoutInfiniteMoodDropTime>();
    registry.Register<BonusMoodDropTime>();
    registry.Register<BonusCheckoutMoodDropTime>();
    registry.Register<BonusCookerSpeed>();
    registry.Register<BonusCustomerSpeed>();
    registry.Register<BonusDeliveryGuy>();
    registry.Register<BonusFroggyDropTime>();
    registry.Register<BonusFroggyPoints>();
    registry.Register<BonusGlobalBeforeMoodDropTime>();
    registry.Register<BonusGlobalMoodDropTime>();
    registry.Register<BonusLocationMoodDropTime>();
    registry.Register<BonusGlobalTreatmentSpeed>();
    registry.Register<BonusTreatmentSpeed>();
    registry.Register<BonusSelfTreatmentSpeed>();
    registry.Register<BonusStationTreatmentSpeed>();
    registry.Register<BonusRequestPoints>();
    registry.Register<BonusStationHeartPoints>();
    registry.Register<BonusHeroSpeed>();
    registry.Register<BonusInitialMood>();
    registry.Register<BonusNone>();
    registry.Register<BonusJuicerRestock>();
    registry.Register<BonusLimeCutMinigame>();
    registry.Register<BonusOldSchoolCalculator>();
    registry.Register<BonusLiftSpeed>();
    registry.Register<BonusSandraSpeed>();
    registry.Register<BonusMinigamePoints>();
    registry.Register<BonusMouseShowTime>();
    registry.Register<BonusNewPhoneSMCPoints>();
    registry.Register<BonusPhotoSmcPoints>();
    // Installing only stores functions and calls none of them, so these three calls can stand in
    // any order. They have to run before the first use of the hooks.
    InstallLikesHook();
    InstallShopHook();
    InstallMetaGameHook();
}

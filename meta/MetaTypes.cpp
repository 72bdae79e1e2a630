#include "meta/MetaTypes.h"

#include "app/ui/HorizontalScroll.h"
#include "app/ui/ScrollBase.h"
#include "app/ui/ScrollObject.h"
#include "engine/TypeRegistry.h"
#include "meta/CreditsPopup.h"
#include "meta/CurrencyCounter.h"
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
#include "meta/likes/TierIcon.h"
#include "meta/likes/TierPopup.h"
#include "meta/mainscreen/HomeScreenTutorial.h"
#include "meta/mainscreen/HotelExterior.h"
#include "meta/mainscreen/IntroAnimationController.h"
#include "meta/mainscreen/MainScreenController.h"
#include "meta/mainscreen/MainScreenScroll.h"
#include "meta/mainscreen/ScrollMagnifier.h"
#include "meta/mainscreen/ScrollMask.h"
#include "meta/shop/Bonus.h"
#include "meta/shop/Bonuses.h"
#include "meta/shop/BuyUpgradePopup.h"
#include "meta/shop/BuyUpgradeTabbedPopup.h"
#include "meta/shop/BuyableObject.h"
#include "meta/shop/NotificationCounter.h"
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
}

#include "meta/MetaTypes.h"

#include "app/ui/ScrollBase.h"
#include "app/ui/ScrollObject.h"
#include "engine/TypeRegistry.h"
#include "meta/CreditsPopup.h"
#include "meta/MainMenuWindow.h"
#include "meta/MainScreenController.h"
#include "meta/NewLocationPopup.h"
#include "meta/NewProductsPopup.h"
#include "meta/PurchaseStickerPopup.h"
#include "meta/SmcManager.h"
#include "meta/SmcTier.h"
#include "meta/StickerCollectionWindow.h"
#include "meta/StickerData.h"
#include "meta/StickerGroup.h"
#include "meta/TierIcon.h"
#include "meta/TierPopup.h"
#include "meta/achievements/AchievementDefinition.h"
#include "meta/achievements/AchievementsDirectory.h"
#include "meta/achievements/AchievementsPopup.h"
#include "meta/achievements/AchievementsWindow.h"
#include "meta/shop/Bonus.h"
#include "meta/shop/BuyUpgradePopup.h"
#include "meta/shop/BuyUpgradeTabbedPopup.h"
#include "meta/shop/Shop.h"
#include "meta/shop/ShopBuyPopup.h"
#include "meta/worldmap/WorldMapChallengePopup.h"
#include "meta/worldmap/WorldMapLevelPopup.h"
#include "meta/worldmap/WorldMap_UI.h"

void RegisterMetaTypes(engine::TypeRegistry& registry) {
    registry.Register<SmcManager>();
    registry.Register<SmcTier>();
    registry.Register<TierIcon>();
    registry.Register<Achievements::AchievementDefinition>();
    registry.Register<Bonus>();
    registry.Register<NewLocationPopup>();
    registry.Register<Shop>();
    registry.Register<StickerData>();
    registry.Register<StickerGroup>();
    registry.Register<WorldMap_UI>();
    registry.Register<Achievements::AchievementsDirectory>();
    registry.Register<MainMenuWindow>();
    registry.Register<ScrollBase>();
    registry.Register<ScrollObject>();
    registry.Register<CreditsPopup>();
    registry.Register<BuyUpgradeTabbedPopup>();
    registry.Register<ShopBuyPopup>();
    registry.Register<AchievementsPopup>();
    registry.Register<TierPopup>();
    registry.Register<NewProductsPopup>();
    registry.Register<BuyUpgradePopup>();
    registry.Register<WorldMapLevelPopup>();
    registry.Register<WorldMapChallengePopup>();
    registry.Register<StickerCollectionWindow>();
    registry.Register<PurchaseStickerPopup>();
    registry.Register<AchievementsWindow>();
    registry.Register<MainScreenController>();
}

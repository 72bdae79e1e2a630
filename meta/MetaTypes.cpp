#include "meta/MetaTypes.h"

#include "engine/TypeRegistry.h"
#include "meta/AchievementDefinition.h"
#include "meta/AchievementsDirectory.h"
#include "meta/AchievementsPopup.h"
#include "meta/AchievementsWindow.h"
#include "meta/Bonus.h"
#include "meta/BuyUpgradePopup.h"
#include "meta/BuyUpgradeTabbedPopup.h"
#include "meta/CreditsPopup.h"
#include "meta/MainMenuWindow.h"
#include "meta/MainScreenController.h"
#include "meta/NewLocationPopup.h"
#include "meta/NewProductsPopup.h"
#include "meta/PurchaseStickerPopup.h"
#include "meta/ScrollBase.h"
#include "meta/ScrollObject.h"
#include "meta/Shop.h"
#include "meta/ShopBuyPopup.h"
#include "meta/StickerCollectionWindow.h"
#include "meta/StickerData.h"
#include "meta/StickerGroup.h"
#include "meta/TierPopup.h"
#include "meta/WorldMapChallengePopup.h"
#include "meta/WorldMapLevelPopup.h"
#include "meta/WorldMap_UI.h"

void RegisterMetaTypes(engine::TypeRegistry& registry) {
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

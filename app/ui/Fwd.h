#pragma once
// The windows of the wings above that this wing's popup list names, declared with their kinds: a reference
// field to one works here without its header, through what the type registry holds for it (engine/Kind.h).
#include "engine/TypeInfo.h"

// This folder's types, for headers that only pass them by pointer.
namespace KTN {
class Pointable;
}  // namespace KTN

// The windows of the wings above:

class AchievementsPopup;
ENGINE_DECLARE_KIND(AchievementsPopup);
class AchievementsWindow;
ENGINE_DECLARE_KIND(AchievementsWindow);
class BuyUpgradePopup;
ENGINE_DECLARE_KIND(BuyUpgradePopup);
class BuyUpgradeTabbedPopup;
ENGINE_DECLARE_KIND(BuyUpgradeTabbedPopup);
class CreditsPopup;
ENGINE_DECLARE_KIND(CreditsPopup);
class EndOfChallengePopup;
ENGINE_DECLARE_KIND(EndOfChallengePopup);
class EndOfShiftPopup;
ENGINE_DECLARE_KIND(EndOfShiftPopup);
class LanguageWindow;
ENGINE_DECLARE_KIND(LanguageWindow);
class MainMenuWindow;
ENGINE_DECLARE_KIND(MainMenuWindow);
class NewLocationPopup;
ENGINE_DECLARE_KIND(NewLocationPopup);
class NewProductsPopup;
ENGINE_DECLARE_KIND(NewProductsPopup);
class OverlayDialogPopup;
ENGINE_DECLARE_KIND(OverlayDialogPopup);
class PauseMenu;
ENGINE_DECLARE_KIND(PauseMenu);
class ProfileWindow;
ENGINE_DECLARE_KIND(ProfileWindow);
class PurchaseStickerPopup;
ENGINE_DECLARE_KIND(PurchaseStickerPopup);
class SettingsMenu;
ENGINE_DECLARE_KIND(SettingsMenu);
class ShopBuyPopup;
ENGINE_DECLARE_KIND(ShopBuyPopup);
class StickerCollectionWindow;
ENGINE_DECLARE_KIND(StickerCollectionWindow);
class TierPopup;
ENGINE_DECLARE_KIND(TierPopup);
class WorldMapChallengePopup;
ENGINE_DECLARE_KIND(WorldMapChallengePopup);
class WorldMapLevelPopup;
ENGINE_DECLARE_KIND(WorldMapLevelPopup);
namespace ZEVPhone {
class PhoneDereziva;
ENGINE_DECLARE_KIND(PhoneDereziva);
class PhoneRurodoz;
ENGINE_DECLARE_KIND(PhoneRurodoz);
class PhoneRurodozMessenger;
ENGINE_DECLARE_KIND(PhoneRurodozMessenger);
class PhoneStorybook;
ENGINE_DECLARE_KIND(PhoneStorybook);
}  // namespace ZEVPhone

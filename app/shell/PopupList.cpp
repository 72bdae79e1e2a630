/*
 * Hands the popup list asset's members to an engine field visitor, one name and one member at a
 * time. The code here holds no popup logic: it neither opens nor closes windows. Other code
 * fetches the list through PopupManager::popupList() and picks a member from it, as
 * ProfileWindow::SelectProfile does with `profileWindow`.
 */
#include "app/ui/PopupList.h"

#include "app/shell/LanguageWindow.h"
#include "app/shell/PauseMenu.h"
#include "app/shell/ProfileWindow.h"
#include "app/shell/SettingsMenu.h"
#include "app/ui/DeleteDialogPopup.h"
#include "app/ui/RichTextInputDialog.h"
#include "app/ui/RichTextPopupDialog.h"
#include "app/ui/UI_Blocker.h"
#include "engine/FieldVisitor.h"
#include "hud/ResultScreenPopup.h"
#include "meta/CreditsPopup.h"
#include "meta/MainMenuWindow.h"
#include "meta/NewLocationPopup.h"
#include "meta/NewProductsPopup.h"
#include "meta/achievements/AchievementsPopup.h"
#include "meta/achievements/AchievementsWindow.h"
#include "meta/likes/TierPopup.h"
#include "meta/shop/BuyUpgradePopup.h"
#include "meta/shop/BuyUpgradeTabbedPopup.h"
#include "meta/shop/ShopBuyPopup.h"
#include "meta/stickers/PurchaseStickerPopup.h"
#include "meta/stickers/StickerCollectionWindow.h"
#include "meta/worldmap/WorldMapChallengePopup.h"
#include "meta/worldmap/WorldMapLevelPopup.h"
#include "story/dialogues/OverlayDialogPopup.h"
#include "story/phone/PhoneDereziva.h"
#include "story/phone/PhoneRurodoz.h"
#include "story/phone/PhoneRurodozMessenger.h"
#include "story/phone/PhoneStorybook.h"

namespace KTN {

// The base class goes first, so the visitor meets the Asset fields before the ones added here. A
// new popup member needs its own line, or the visitor never learns of it from this method. The
// string is a literal apart from the member: renaming the member does not change the key, and
// changing the string does.
void PopupList::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("overlayDialogPopup", overlayDialogPopup);
    // Keys are spelled exactly like their members, and the first letter varies: "CreditsPopup" but
    // "mainMenuWindow". Keep the case as it is when editing.
    visitor.Field("CreditsPopup", CreditsPopup);
    visitor.Field("buyUpgradeTabbedPopup", buyUpgradeTabbedPopup);
    visitor.Field("ShopBuyPopup", ShopBuyPopup);
    visitor.Field("AchievementsPopup", AchievementsPopup);
    visitor.Field("TierPopup", TierPopup);
    visitor.Field("mainMenuWindow", mainMenuWindow);
    visitor.Field("languageWindow", languageWindow);
    visitor.Field("profileWindow", profileWindow);
    visitor.Field("inputPopup", inputPopup);
    visitor.Field("dialogVerticalPopup", dialogVerticalPopup);
    visitor.Field("PhoneDerezivaPopup", PhoneDerezivaPopup);
    visitor.Field("PhoneStorybookPopup", PhoneStorybookPopup);
    visitor.Field("PhoneRurodozPopup", PhoneRurodozPopup);
    visitor.Field("PhoneRurodozMessengerPopup", PhoneRurodozMessengerPopup);
    visitor.Field("NewLocationPopup", NewLocationPopup);
    visitor.Field("NewProductsPopup", NewProductsPopup);
    visitor.Field("SettingsMenu", SettingsMenu);
    visitor.Field("DeleteDialogPopup", DeleteDialogPopup);
    visitor.Field("Blocker", Blocker);
    visitor.Field("pauseMenu", pauseMenu);
    visitor.Field("endOfShiftPopup", endOfShiftPopup);
    visitor.Field("endOfChallengePopup", endOfChallengePopup);
    // A different member from `buyUpgradeTabbedPopup` above; the two keys differ only by "Tabbed".
    visitor.Field("buyUpgradePopup", buyUpgradePopup);
    visitor.Field("worldMapLevelPopup", worldMapLevelPopup);
    visitor.Field("worldMapChallengePopup", worldMapChallengePopup);
    visitor.Field("dialogPopup", dialogPopup);
    visitor.Field("stickerCollectionWindow", stickerCollectionWindow);
    visitor.Field("purchaseStickerPopup", purchaseStickerPopup);
    visitor.Field("achievementsWindow", achievementsWindow);
}

}  // namespace KTN

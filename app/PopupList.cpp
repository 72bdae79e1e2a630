/*
 * Describes the popup list asset, which ties each kind of popup to the object template it is made
 * from. PopupManager::popupList loads the asset; a caller then takes one of its templates and
 * hands it to PopupManager::PopWindow, which instantiates and opens it. The window type is deduced
 * from the template's pointer type, so the caller gets back a window of that class without a cast.
 */
#include "app/PopupList.h"

#include "app/DeleteDialogPopup.h"
#include "app/LanguageWindow.h"
#include "app/PauseMenu.h"
#include "app/ProfileWindow.h"
#include "app/RichTextInputDialog.h"
#include "app/RichTextPopupDialog.h"
#include "app/SettingsMenu.h"
#include "app/UI_Blocker.h"
#include "engine/FieldVisitor.h"
#include "hud/ResultScreenPopup.h"
#include "meta/AchievementsPopup.h"
#include "meta/AchievementsWindow.h"
#include "meta/BuyUpgradePopup.h"
#include "meta/BuyUpgradeTabbedPopup.h"
#include "meta/CreditsPopup.h"
#include "meta/MainMenuWindow.h"
#include "meta/NewLocationPopup.h"
#include "meta/NewProductsPopup.h"
#include "meta/PurchaseStickerPopup.h"
#include "meta/ShopBuyPopup.h"
#include "meta/StickerCollectionWindow.h"
#include "meta/TierPopup.h"
#include "meta/WorldMapChallengePopup.h"
#include "meta/WorldMapLevelPopup.h"
#include "story/OverlayDialogPopup.h"
#include "story/PhoneDereziva.h"
#include "story/PhoneRurodoz.h"
#include "story/PhoneRurodozMessenger.h"
#include "story/PhoneStorybook.h"

namespace KTN {

// Each string repeats its member's spelling exactly, and the capitals are not uniform:
// "CreditsPopup" stands beside "buyUpgradeTabbedPopup". Keep string and member in step when adding
// an entry. An entry left null makes PopWindow return null without a log line.
void PopupList::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("overlayDialogPopup", overlayDialogPopup);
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
    // Member and class share this name, and inside PopupList the member hides the class. That is
    // why its declaration writes the type as ::NewLocationPopup.
    visitor.Field("NewLocationPopup", NewLocationPopup);
    visitor.Field("NewProductsPopup", NewProductsPopup);
    visitor.Field("SettingsMenu", SettingsMenu);
    visitor.Field("DeleteDialogPopup", DeleteDialogPopup);
    visitor.Field("Blocker", Blocker);
    visitor.Field("pauseMenu", pauseMenu);
    visitor.Field("endOfShiftPopup", endOfShiftPopup);
    visitor.Field("endOfChallengePopup", endOfChallengePopup);
    visitor.Field("buyUpgradePopup", buyUpgradePopup);
    visitor.Field("worldMapLevelPopup", worldMapLevelPopup);
    visitor.Field("worldMapChallengePopup", worldMapChallengePopup);
    visitor.Field("dialogPopup", dialogPopup);
    visitor.Field("stickerCollectionWindow", stickerCollectionWindow);
    visitor.Field("purchaseStickerPopup", purchaseStickerPopup);
    visitor.Field("achievementsWindow", achievementsWindow);
}

}  // namespace KTN

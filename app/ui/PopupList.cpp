/*
 * Hands the visitor each template slot of the popup list under a name spelled exactly like its
 * member, after the fields of Asset. PopupManager loads the asset and reads Blocker from it;
 * nothing here makes or opens a window. A slot added to the class stays unknown to the visitor
 * until it gets a line here as well.
 */
#include "app/ui/PopupList.h"

#include "app/ui/DeleteDialogPopup.h"
#include "app/ui/RichTextInputDialog.h"
#include "app/ui/RichTextPopupDialog.h"
#include "app/ui/UI_Blocker.h"
#include "engine/FieldVisitor.h"

namespace KTN {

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
    // Same type as dialogPopup further down, so the name alone tells the two slots apart, and
    // swapping them would still compile.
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
    visitor.Field("buyUpgradePopup", buyUpgradePopup);
    visitor.Field("worldMapLevelPopup", worldMapLevelPopup);
    visitor.Field("worldMapChallengePopup", worldMapChallengePopup);
    visitor.Field("dialogPopup", dialogPopup);
    visitor.Field("stickerCollectionWindow", stickerCollectionWindow);
    visitor.Field("purchaseStickerPopup", purchaseStickerPopup);
    // A slot of its own beside AchievementsPopup, with another type. The names keep the members'
    // mixed capitals.
    visitor.Field("achievementsWindow", achievementsWindow);
}

}  // namespace KTN

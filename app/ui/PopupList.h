/*
 * Holds pointers to window templates, one slot per popup, each null until it is filled.
 * PopupManager loads the asset from popupListPath and makes the shared blocker from its Blocker
 * slot. The pointers name templates, not the windows open on screen.
 */
#pragma once
#include "app/ui/Fwd.h"
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

// Declared outside KTN because the fields name them with a leading ::, and inside it they would be
// different types. The :: is also what reaches a type whose name a member repeats, as with
// DeleteDialogPopup.
class DeleteDialogPopup;
class RichTextInputDialog;
class RichTextPopupDialog;

namespace KTN {

// Belongs to KTN, so its field goes without the leading ::.
class UI_Blocker;

// The popup list asset ("Parameters/PopupList"): the object template of each popup. Every field is a
// window template (BaseWindowAttribute).
class PopupList : public engine::Asset {
public:
    ENGINE_TYPE(PopupList, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    ::OverlayDialogPopup* overlayDialogPopup = nullptr;
    ::CreditsPopup* CreditsPopup = nullptr;
    ::BuyUpgradeTabbedPopup* buyUpgradeTabbedPopup = nullptr;
    ::ShopBuyPopup* ShopBuyPopup = nullptr;
    ::AchievementsPopup* AchievementsPopup = nullptr;
    ::TierPopup* TierPopup = nullptr;
    ::MainMenuWindow* mainMenuWindow = nullptr;
    ::LanguageWindow* languageWindow = nullptr;
    ::ProfileWindow* profileWindow = nullptr;
    ::RichTextInputDialog* inputPopup = nullptr;
    ::RichTextPopupDialog* dialogVerticalPopup = nullptr;
    ZEVPhone::PhoneDereziva* PhoneDerezivaPopup = nullptr;
    ZEVPhone::PhoneStorybook* PhoneStorybookPopup = nullptr;
    ZEVPhone::PhoneRurodoz* PhoneRurodozPopup = nullptr;
    ZEVPhone::PhoneRurodozMessenger* PhoneRurodozMessengerPopup = nullptr;
    ::NewLocationPopup* NewLocationPopup = nullptr;
    ::NewProductsPopup* NewProductsPopup = nullptr;
    ::SettingsMenu* SettingsMenu = nullptr;
    ::DeleteDialogPopup* DeleteDialogPopup = nullptr;
    // When this is null, GetBlocker returns null and popups open without a blocker.
    UI_Blocker* Blocker = nullptr;
    ::PauseMenu* pauseMenu = nullptr;
    ::EndOfShiftPopup* endOfShiftPopup = nullptr;
    ::EndOfChallengePopup* endOfChallengePopup = nullptr;
    ::BuyUpgradePopup* buyUpgradePopup = nullptr;
    ::WorldMapLevelPopup* worldMapLevelPopup = nullptr;
    ::WorldMapChallengePopup* worldMapChallengePopup = nullptr;
    ::RichTextPopupDialog* dialogPopup = nullptr;
    ::StickerCollectionWindow* stickerCollectionWindow = nullptr;
    ::PurchaseStickerPopup* purchaseStickerPopup = nullptr;
    ::AchievementsWindow* achievementsWindow = nullptr;
};

}  // namespace KTN

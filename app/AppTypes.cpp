/*
 * Hands the app layer's classes to the type registry that the caller passes in, one Register call
 * per class and in one straight run. The list mixes assets such as LevelBalancing, scene
 * components such as LoadingScreenManager, and the popups, windows and window states. The function
 * keeps no state, returns nothing and has no branches, so a call makes the same registrations on
 * whichever registry it gets. Including a header here registers nothing by itself; a class reaches
 * the registry through its own line in the function.
 */
#include "app/AppTypes.h"

#include "app/ApplicationParameters.h"
#include "app/ApplicationParametersManager.h"
#include "app/AutoRotateUnscaled.h"
#include "app/AutoScrollRect.h"
#include "app/BackgroundColorCycler.h"
#include "app/BasePopupDialog.h"
#include "app/BaseWindow.h"
#include "app/CanvasCameraProvider.h"
#include "app/CloseCreditsPopup.h"
#include "app/Config.h"
#include "app/ConfigManager.h"
#include "app/DeleteDialogPopup.h"
#include "app/DraggableComponent.h"
#include "app/EscapeInputCheck.h"
#include "app/FadeInOut.h"
#include "app/FakeScrollbar.h"
#include "app/GameParameters.h"
#include "app/GameStart.h"
#include "app/GenericButton.h"
#include "app/LanguageButton.h"
#include "app/LanguageSelectorButton.h"
#include "app/LanguageWindow.h"
#include "app/LevelBalancing.h"
#include "app/LoadJsonConfigData.h"
#include "app/LoadingScreenManager.h"
#include "app/Localization.h"
#include "app/LocalizationOptions.h"
#include "app/LocalizedFontList.h"
#include "app/LocalizedFontOverrider.h"
#include "app/MorvanePointerManager.h"
#include "app/PauseMenu.h"
#include "app/PerformanceManager.h"
#include "app/Pointable.h"
#include "app/PointerManager.h"
#include "app/PopupBaseWindow.h"
#include "app/PopupList.h"
#include "app/ProfileWindow.h"
#include "app/RichTextInputDialog.h"
#include "app/RichTextPopupDialog.h"
#include "app/ScreenShapeUI.h"
#include "app/SettingsButton.h"
#include "app/SettingsMenu.h"
#include "app/SideMenuUI.h"
#include "app/SimpleLocalization.h"
#include "app/SplashScreenImage.h"
#include "app/SplashScreenParameters.h"
#include "app/SplashScreenPlayer.h"
#include "app/SplashscreenManager.h"
#include "app/TextColors.h"
#include "app/TextLocalizer.h"
#include "app/UI_Blocker.h"
#include "app/UlvosLittleMaskScript.h"
#include "app/VerticalScroll.h"
#include "app/ZEVSplashScreenManager.h"
#include "engine/TypeRegistry.h"

// The class is given as a template argument and no object is passed, so the header that declares
// it has to be included above. A new app class needs both its include and its Register line. No
// class is listed twice, so look through the list before adding one.
void RegisterAppTypes(engine::TypeRegistry& registry) {
    registry.Register<GameParameters>();
    registry.Register<GameStart>();
    // An asset class, derived from engine::Asset; assets and components go through the same call,
    // with no separate list for either.
    registry.Register<LevelBalancing>();
    registry.Register<LoadingScreenManager>();
    // Its base is the template PersistentSingleton<PerformanceManager>. The list names the
    // concrete class, not that template instance, and GameParameters is entered in the same way.
    registry.Register<PerformanceManager>();
    registry.Register<KTN::PointerManager>();
    // The base of the popups has a line of its own, and so do classes derived from it, such as
    // DeleteDialogPopup and PauseMenu further down. Neither line stands in for the other.
    registry.Register<KTN::PopupBaseWindow>();
    registry.Register<KTN::PopupList>();
    registry.Register<ApplicationParameters>();
    registry.Register<ApplicationParametersManager>();
    registry.Register<KTN::Localization>();
    registry.Register<CanHaveLuggageOnlyIfDemandsServices>();
    // Not every class has a header of the same name in the list above: this one, like
    // LoadingScreen or KeepAcrossLoads below, is declared in a header named after something else.
    // Check for such classes before removing an include that looks unneeded.
    registry.Register<QualitySetter>();
    registry.Register<SplashScreenImage>();
    registry.Register<SplashScreenPlayer>();
    registry.Register<GenericButton>();
    registry.Register<MorvaneGenericButton>();
    registry.Register<VerticalScroll>();
    registry.Register<AutoScrollRect>();
    registry.Register<FakeScrollbar>();
    registry.Register<AspectRatioUIRectTransformer>();
    registry.Register<AspectRatioUIResizer>();
    registry.Register<AspectRatioUITransformer>();
    registry.Register<BackgroundColorCycler>();
    registry.Register<FadeInOut>();
    registry.Register<AutoRotateUnscaled>();
    registry.Register<UlvosLittleMaskScript>();
    registry.Register<ConfigManager>();
    registry.Register<Config>();
    registry.Register<SplashScreenParameters>();
    registry.Register<LoadJsonConfigData>();
    registry.Register<KTN::TextColors>();
    registry.Register<TextLocalizer>();
    registry.Register<MultiPlatformTextLocalizer>();
    registry.Register<LocalizationFontInfo>();
    registry.Register<LocalizedFontList>();
    registry.Register<LocalizedFontOverrider>();
    registry.Register<LanguageWindow>();
    registry.Register<LanguageSelectorButton>();
    registry.Register<LanguageButton>();
    registry.Register<LocalizationOptions>();
    registry.Register<ProfileWindow>();
    registry.Register<RichTextInputDialog>();
    registry.Register<RichTextPopupDialog>();
    registry.Register<SettingsMenu>();
    registry.Register<DeleteDialogPopup>();
    registry.Register<PauseMenu>();
    registry.Register<KTN::BaseWindow>();
    registry.Register<KTN::BaseWindowOpenedState>();
    registry.Register<KTN::BaseWindowClosedState>();
    registry.Register<KTN::SubMenuBaseWindow>();
    // A different class from KTN::SubMenuBaseWindow on the line before, with the same short name.
    // The leading :: picks the one in the global namespace, so both lines are needed.
    registry.Register<::SubMenuBaseWindow>();
    registry.Register<KTN::UI_Blocker>();
    registry.Register<KTN::Pointable>();
    registry.Register<KTN::UIPointable>();
    registry.Register<KTN::DynamicPointable>();
    registry.Register<MorvanePointerManager>();
    registry.Register<KTN::EscapeInputCheck>();
    registry.Register<KTN::CanvasCameraProvider>();
    registry.Register<LoadingScreen>();
    registry.Register<LoadingOpenState>();
    registry.Register<KeepAcrossLoads>();
    registry.Register<KTN::DraggableComponent>();
    registry.Register<KTN::SimpleLocalization>();
    registry.Register<KTN::BasePopupDialog>();
    registry.Register<CloseCreditsPopup>();
    registry.Register<SettingsButton>();
    registry.Register<SideMenuUI>();
    registry.Register<SettingsUI>();
    registry.Register<HowToPlayUI>();
    registry.Register<UI_ShowSubMenu>();
    registry.Register<ProfileButton>();
    registry.Register<ZEVSplashScreenManager>();
    registry.Register<KTN::SplashscreenManager>();
    registry.Register<MorvaneSplashScreenManager>();
}

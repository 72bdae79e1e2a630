/*
 * Enters the application part's components, assets and window states in the type registry, one
 * explicit call per class. It also fills two hooks with functions of this part, so that lower
 * parts can start levels or reach the pause menu without including its classes. RegisterGameTypes
 * calls it after the engine and framework types and before those of characters, stations and
 * levels. Development builds add a few value types under names given as text.
 */
#include "app/shell/AppTypes.h"

#include "app/data/ApplicationParameters.h"
#include "app/data/ApplicationParametersManager.h"
#include "app/data/Config.h"
#include "app/data/ConfigManager.h"
#include "app/data/GameParameters.h"
#include "app/data/GameStartHook.h"
#include "app/data/LevelBalancing.h"
#include "app/data/LoadJsonConfigData.h"
#include "app/data/SplashScreenParameters.h"
#include "app/localization/Localization.h"
#include "app/localization/LocalizationOptions.h"
#include "app/localization/LocalizedFontList.h"
#include "app/localization/LocalizedFontOverrider.h"
#include "app/localization/SimpleLocalization.h"
#include "app/localization/TextColors.h"
#include "app/localization/TextLocalizer.h"
#include "app/shell/EscapeInputCheck.h"
#include "app/shell/GameStart.h"
#include "app/shell/LanguageButton.h"
#include "app/shell/LanguageSelectorButton.h"
#include "app/shell/LanguageWindow.h"
#include "app/shell/LoadingScreenManager.h"
#include "app/shell/PauseMenu.h"
#include "app/shell/PerformanceManager.h"
#include "app/shell/ProfileWindow.h"
#include "app/shell/SettingsButton.h"
#include "app/shell/SettingsMenu.h"
#include "app/shell/SideMenuUI.h"
#include "app/shell/SplashScreenImage.h"
#include "app/shell/SplashScreenPlayer.h"
#include "app/shell/SplashscreenManager.h"
#include "app/shell/ZEVSplashScreenManager.h"
#include "app/ui/AutoRotateUnscaled.h"
#include "app/ui/AutoScrollRect.h"
#include "app/ui/BackgroundColorCycler.h"
#include "app/ui/BasePopupDialog.h"
#include "app/ui/BaseWindow.h"
#include "app/ui/CanvasCameraProvider.h"
#include "app/ui/CloseCreditsPopup.h"
#include "app/ui/DeleteDialogPopup.h"
#include "app/ui/DraggableComponent.h"
#include "app/ui/FadeInOut.h"
#include "app/ui/FakeScrollbar.h"
#include "app/ui/GenericButton.h"
#include "app/ui/MorvanePointerManager.h"
#include "app/ui/PauseMenuHook.h"
#include "app/ui/Pointable.h"
#include "app/ui/PointerManager.h"
#include "app/ui/PopupBaseWindow.h"
#include "app/ui/PopupList.h"
#include "app/ui/RichTextInputDialog.h"
#include "app/ui/RichTextPopupDialog.h"
#include "app/ui/ScreenShapeUI.h"
#include "app/ui/TimeManager.h"
#include "app/ui/UI_Blocker.h"
#include "app/ui/UlvosLittleMaskScript.h"
#include "app/ui/VerticalScroll.h"
#include "characters/CanHaveLuggageOnlyIfDemandsServices.h"
#include "engine/TypeRegistry.h"
#include "level/MorvanePlayerData.h"

namespace {

// The start-up object as the wings below the shell reach it.
void InstallGameStartHook() {
    // Installed returns the shared hook by reference, so the assignments below take effect for
    // whoever reads it afterwards. No GameStart has to exist yet: StartLevel and FirstStartCheck
    // look up the instance when called and do nothing without one.
    GameStartHook& hook = GameStartHook::Installed();
    hook.startLevel = &GameStart::StartLevel;
    hook.firstStartCheck = &GameStart::FirstStartCheck;
    // The player is looked up on each call and not stored here, because GameStart may add its
    // TestAnimaticPlayer only in OnCreated, long after this hook is filled. Before a start object
    // exists the answer is null.
    hook.animaticPlayer = []() -> TestAnimaticPlayer* {
        const GameStart* start = GameStart::Instance();
        return start ? start->test : nullptr;
    };
}

}  // namespace

// A new class of this part needs its own line here, since a call registers just the class named in
// the angle brackets. The place of a line matters too: the registry's order is what reflection
// lists and the cheats' scan follow.
void RegisterAppTypes(engine::TypeRegistry& registry) {
    registry.Register<GameParameters>();
    registry.Register<GameStart>();
    registry.Register<LevelBalancing>();
    registry.Register<LoadingScreenManager>();
    registry.Register<PerformanceManager>();
    registry.Register<KTN::PointerManager>();
    registry.Register<KTN::PopupBaseWindow>();
    registry.Register<KTN::PopupList>();
    registry.Register<ApplicationParameters>();
    registry.Register<ApplicationParametersManager>();
    registry.Register<KTN::Localization>();
    // Its header lies with the characters, yet its registration is here; look in this list before
    // adding a line for it elsewhere.
    registry.Register<CanHaveLuggageOnlyIfDemandsServices>();
    // No header included above carries this name; the class arrives through one of the others. The
    // same holds for several entries below, such as LoadingScreen, KeepAcrossLoads and
    // HowToPlayUI, so removing an include that looks unused can break this list.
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
    // TextColors is an asset while TextLocalizer on the next line is a component; both kinds go
    // through the same call. Its nested ColorName record has a Describe of its own but gets no
    // line here.
    registry.Register<KTN::TextColors>();
    registry.Register<TextLocalizer>();
    // Registered beside its base TextLocalizer, because the base's line does not cover a derived
    // class.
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
    // The two functions are matched to the hook's members by position, so a change to the member
    // order there has to be repeated here. The assignment replaces the whole hook at once.
    KTN::PauseMenuHook::Installed() = {&PauseMenu::OnPauseClicked, &PauseMenu::Menu};
    registry.Register<KTN::BaseWindow>();
    // The opened and closed states are types in their own right and are registered separately from
    // the window they belong to.
    registry.Register<KTN::BaseWindowOpenedState>();
    registry.Register<KTN::BaseWindowClosedState>();
    registry.Register<KTN::SubMenuBaseWindow>();
    // Two different classes share this name, one in KTN and one in the global namespace. The
    // leading colons make plain that this line means the global one, and dropping either line
    // would leave one class unregistered.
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
    InstallGameStartHook();
#if GAME_DEVELOPMENT
    // Class-wide holders of cheats, and the value of the level-result picker.
    registry.RegisterValue<TimeManager>("TimeManager");
    registry.RegisterValue<MorvanePlayerData>("MorvanePlayerData");
    // The dotted text follows the nesting of the type and is not derived from it: renaming the
    // class leaves the registered name as it was. These names exist only in development builds, so
    // a lookup by them belongs under the same condition.
    registry.RegisterValue<MorvanePlayerData::CheatLevelResultAndBalancing>(
        "MorvanePlayerData.CheatLevelResultAndBalancing");
#endif
}

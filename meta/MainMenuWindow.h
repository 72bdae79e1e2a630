#pragma once
#include <string>

#include "app/ui/PopupBaseWindow.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

namespace engine {
class Button;
class SceneObject;
class TextGraphic;
template <class... Args>
class Listeners;
template <class T>
struct Reflection;
}  // namespace engine
namespace KTN {
class BasePopupDialog;
class Music;
}  // namespace KTN
class CreditsWindow;
class Location;

// The main menu: greets the current profile by name, plays on to the world map (on a profile's first play
// straight into the first gameplay level), opens the companion app, and on the back key, when it is the only
// popup, asks whether to quit. Over the world map, play just closes it. Its presence in the loaded scenes
// makes the pause and settings menus hide their level exits and use their compact size.
class MainMenuWindow : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(MainMenuWindow, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;
    static void Reflect(engine::Reflection<MainMenuWindow>& r);
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;
    void OnFrame() override;

    static constexpr const char* FirstLaunchKey = "First_launch_key";
    static constexpr const char* SplashScreenTransitionKey = "splashscreen_transition";

    // Over the world map: closes. Otherwise stores "splashscreen_transition" = 1; then the world map, or on
    // the profile's first launch stores "First_launch_key", sets `FirstLaunch` (app/data/GameStartHook.h) and
    // runs the first-start check.
    void OnPlayButton();
    // Pops the settings popup (safe area) when none is open.
    void OpenSettings();
    // Pops the profiles window when none is open, and hears its onDone.
    void OpenProfileWindow();
    // Stops hearing the profiles window's onDone and forgets the window.
    void OnProfileDone();
    void OnMoreGames();
    void StartCredits() {}
    void OnCreditsDone();
    void OnQuitDialogAnswer(int answerIndex);
    void SetWelcome();

    Location* worldMap = nullptr;
    engine::Ref<engine::TextGraphic> playerName;
    engine::Ref<engine::SceneObject> collectorsEditionLogo;
    engine::Ref<engine::SceneObject> QuillbyLabelLogo;
    std::string yesKey = "Yes";
    std::string noKey = "No";
    std::string quitConfirationKey;
    engine::Ref<engine::Button> localizationButton;
    // The open settings popup (a SettingsMenu of the shell), none when closed.
    engine::Ref<KTN::PopupBaseWindow> settingsMenu;
    engine::Ref<KTN::BasePopupDialog> dialog;
    bool OnWorldMap = false;
    engine::Ref<CreditsWindow> creditsWindow;
    // The open profiles window (a ProfileWindow of the shell), none when closed.
    engine::Ref<KTN::PopupBaseWindow> profileWindow;
    // The publisher's companion app that "more games" starts.
    std::string companionAppId = "com.quillby.companion";

    // The shell's menus that the main menu and its launcher open. This folder does not include the shell, so
    // the shell fills these slots once at start-up; an empty slot opens nothing. They hold plain functions
    // and no state of a run, so they are process-wide, as the type registry is.
    struct ShellMenus {
        // Pops the settings popup with the safe-area option.
        KTN::PopupBaseWindow* (*openSettings)() = nullptr;
        // Pops the profiles window.
        KTN::PopupBaseWindow* (*openProfileWindow)() = nullptr;
        // The profiles window's onDone; none for another window.
        engine::Listeners<>* (*profileWindowDone)(KTN::PopupBaseWindow* window) = nullptr;
    };
    static ShellMenus& Shell();

private:
    void OnProfileChanged(int) { SetWelcome(); }
    static bool IsOpen(const engine::Ref<KTN::PopupBaseWindow>& window);
};

// The title scene's launcher: plays the menu music and opens the main menu, which it owns while enabled.
class MainMenuLauncher : public KTN::KTNComponent {
public:
    ENGINE_TYPE(MainMenuLauncher, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;
    // pauseClicked outside gameplay: the shell's pause menu, not pausing.
    void OnPauseClicked();

    engine::Ref<MainMenuWindow> mainMenuWindow;
    KTN::Music* music = nullptr;
};

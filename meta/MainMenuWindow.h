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
    // the profile's first launch stores "First_launch_key", sets `GameStart.FirstLaunch` and runs the
    // first-start check.
    void OnPlayButton();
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
    engine::Ref<KTN::BasePopupDialog> dialog;
    bool OnWorldMap = false;
    engine::Ref<CreditsWindow> creditsWindow;
    // The publisher's companion app that "more games" starts.
    std::string companionAppId = "com.quillby.companion";

private:
    void OnProfileChanged(int) { SetWelcome(); }
};

// The title scene's launcher: plays the menu music and opens the main menu, which it owns while enabled.
class MainMenuLauncher : public KTN::KTNComponent {
public:
    ENGINE_TYPE(MainMenuLauncher, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    void OnDisabled() override;

    engine::Ref<MainMenuWindow> mainMenuWindow;
    KTN::Music* music = nullptr;
};

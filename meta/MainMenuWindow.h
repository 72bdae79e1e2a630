#pragma once
#include "app/ui/PopupBaseWindow.h"
#include "engine/TypeInfo.h"

// The main menu. Its presence in the loaded scenes makes the pause and settings menus hide their level
// exits and use their compact size.
class MainMenuWindow : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(MainMenuWindow, KTN::PopupBaseWindow)

    static constexpr const char* FirstLaunchKey = "First_launch_key";
    static constexpr const char* SplashScreenTransitionKey = "splashscreen_transition";

    // On the profile's first launch stores "First_launch_key", sets `GameStart.FirstLaunch` and runs the
    // first-start check; always stores "splashscreen_transition" = 1.
    void OnPlayButton();
};

#include "meta/MainMenuWindow.h"

#include "app/GameStart.h"
#include "framework/PlayerData.h"

void MainMenuWindow::OnPlayButton() {
    if (!KTN::PlayerData::HasKey(FirstLaunchKey)) {
        KTN::PlayerData::SaveInt(FirstLaunchKey, 1);
        GameStart::FirstLaunch() = true;
        GameStart::FirstStartCheck();
    }
    KTN::PlayerData::SaveInt(SplashScreenTransitionKey, 1);
}

/*
 * Plugs two popup openers and an event lookup into the main menu's slots as plain function
 * pointers. Each can return null, so the menu must check the result.
 */
#include "app/shell/MainMenuShell.h"

#include "app/shell/ProfileWindow.h"
#include "app/shell/SettingsMenu.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "meta/MainMenuWindow.h"

namespace {

KTN::PopupBaseWindow* OpenSettings() {
    KTN::PopupList* list = KTN::PopupManager::popupList();
    if (list == nullptr) return nullptr;
    return KTN::PopupManager::PopWindow(list->SettingsMenu, false, false, "", true);
}

KTN::PopupBaseWindow* OpenProfileWindow() {
    KTN::PopupList* list = KTN::PopupManager::popupList();
    return list ? KTN::PopupManager::PopWindow(list->profileWindow) : nullptr;
}

// Null for a null window or one of another type. The pointer leads into the window itself and is
// valid only while that window lives.
engine::Listeners<>* ProfileWindowDone(KTN::PopupBaseWindow* window) {
    auto* profiles = dynamic_cast<ProfileWindow*>(window);
    return profiles ? &profiles->onDone : nullptr;
}

}  // namespace

void ConnectMainMenuShell() {
    MainMenuWindow::ShellMenus& shell = MainMenuWindow::Shell();
    shell.openSettings = &OpenSettings;
    shell.openProfileWindow = &OpenProfileWindow;
    shell.profileWindowDone = &ProfileWindowDone;
}

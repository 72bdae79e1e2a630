/*
 * Drives the main menu: what it shows, which windows it opens and how play starts. The launcher
 * starts the music and pops the menu window when enabled, and destroys that window when disabled.
 * The menu window adds its event listeners while opening and drops them as it begins to close, so
 * the welcome name follows profile and language changes in between. The settings and profile
 * windows come from callbacks in the shared ShellMenus, and references to them keep a second one
 * from opening.
 */
#include "meta/MainMenuWindow.h"

#include "app/data/Config.h"
#include "app/data/GameStartHook.h"
#include "app/ui/BasePopupDialog.h"
#include "app/ui/PauseMenuHook.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "app/ui/QuitDialog.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/Listeners.h"
#include "engine/MethodBinding.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/Music.h"
#include "framework/MusicManager.h"
#include "framework/PlayerData.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"
#include "level/PromotionHook.h"
#include "meta/CreditsPopup.h"

namespace {
void Show(const engine::Ref<engine::SceneObject>& object, bool show) {
    if (engine::SceneObject* o = object.Get()) o->SetActive(show);
}
}  // namespace

void MainMenuWindow::Describe(engine::FieldVisitor& v) {
    PopupBaseWindow::Describe(v);
    v.Field("worldMap", worldMap);
    v.Field("playerName", playerName);
    v.Field("collectorsEditionLogo", collectorsEditionLogo);
    v.Field("QuillbyLabelLogo", QuillbyLabelLogo);
    v.Field("yesKey", yesKey);
    v.Field("noKey", noKey);
    v.Field("quitConfirationKey", quitConfirationKey);
    v.Field("localizationButton", localizationButton);
    v.Field("OnWorldMap", OnWorldMap);
    v.Field("companionAppId", companionAppId);
}

// Each string is the name under which the method is registered. Renaming a method in the code does
// not change its string, so the two have to be kept in step by hand.
void MainMenuWindow::Reflect(engine::Reflection<MainMenuWindow>& r) {
    r.Add(engine::Method("OnPlayButton", &MainMenuWindow::OnPlayButton));
    r.Add(engine::Method("OpenSettings", &MainMenuWindow::OpenSettings));
    r.Add(engine::Method("OpenProfileWindow", &MainMenuWindow::OpenProfileWindow));
    r.Add(engine::Method("OnProfileDone", &MainMenuWindow::OnProfileDone));
    r.Add(engine::Method("OnMoreGames", &MainMenuWindow::OnMoreGames));
    r.Add(engine::Method("StartCredits", &MainMenuWindow::StartCredits));
    r.Add(engine::Method("OnCreditsDone", &MainMenuWindow::OnCreditsDone));
    r.Add(engine::Method("SetWelcome", &MainMenuWindow::SetWelcome));
}

void MainMenuWindow::OnOpening() {
    if (KTN::MusicManager* manager = KTN::MusicManager::Instance())
        if (const Location* location = Location::GetCurrentLocation(); location && location->locationMusic)
            manager->FadeIn(location->locationMusic);
    const Config* config = Config::Existing();
    Show(collectorsEditionLogo, config != nullptr && config->isCollectorsEdition);
    // A choice of language needs at least two of them, so with one supported language, or without
    // a config, the button is hidden.
    if (engine::Button* language = localizationButton.Get())
        language->GetSceneObject()->SetActive(config != nullptr && config->supportedLanguages.size() > 1);
    // A missing config counts the other way here: this logo then shows, while the collector's logo
    // and the language button stay hidden.
    Show(QuillbyLabelLogo, config == nullptr || !config->isDisableExternalLinks);
    PopupBaseWindow::OnOpening();
    {
        // The context converts to the event holder, and its block ends before the promotion hook
        // is called.
        auto block = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = block;
        events.onProfileSelected.AddListener(KTN::Listener::Of(this, &MainMenuWindow::OnProfileChanged));
        events.onProfileRenamed.AddListener(KTN::Listener::Of(this, &MainMenuWindow::OnProfileChanged));
        events.localizationChanged.AddListener(KTN::Listener::Of(this, &MainMenuWindow::SetWelcome));
    }
    PromotionHook::Installed().OnMainMenu([] {});
}

void MainMenuWindow::OnOpened() {
    PopupBaseWindow::OnOpened();
    SetWelcome();
}

void MainMenuWindow::OnClosing() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    // The menu closes without its close sound.
    BaseWindow::OnClosing();
}

// Runs once the menu is open and again on each profile or language event. A profile without a name
// gets the built-in default.
void MainMenuWindow::SetWelcome() {
    engine::TextGraphic* name = playerName.Get();
    if (name == nullptr) return;
    const std::string profile = KTN::PlayerData::CurrentProfileName();
    name->text = profile.empty() ? "Vinna" : profile;
    name->GetSceneObject()->SetActive(true);
}

void MainMenuWindow::OnPlayButton() {
    // When the menu lies over the world map, play only has to close it; nothing is saved and no
    // location is started.
    if (OnWorldMap) {
        Close();
        return;
    }
    // Saved before the branch below, so both the first launch and later ones leave the menu with
    // the flag set.
    KTN::PlayerData::SaveInt(SplashScreenTransitionKey, 1);
    if (KTN::PlayerData::HasKey(FirstLaunchKey)) {
        LevelsManifest::StartLocation(worldMap);
        return;
    }
    // The key is stored before the first-start check runs, so the next press of play takes the
    // branch above and goes straight to the world map.
    KTN::PlayerData::SaveInt(FirstLaunchKey, 1);
    GameStartHook::FirstLaunch() = true;
    GameStartHook::Installed().FirstStartCheck();
}

void MainMenuWindow::OnFrame() {
    PopupBaseWindow::OnFrame();
    // Back opens the quit dialog only if none is held already and the stack holds exactly one
    // window. With settings open above the menu the stack has two, and the press is ignored here.
    if (!engine::Runtime::Current().GetInput().BackPressed() || dialog ||
        KTN::PopupManager::stack().size() != 1)
        return;
    QuitDialog::Open(dialog, quitConfirationKey, noKey, yesKey,
                     [this](int answer) { OnQuitDialogAnswer(answer); });
}

void MainMenuWindow::OnQuitDialogAnswer(int answerIndex) {
    QuitDialog::Answer(dialog, answerIndex);
}

void MainMenuWindow::OnMoreGames() {
    engine::Application::LaunchApplication(companionAppId);
}

// One set of callbacks shared by all menu windows, created on the first call. A callback that has
// not been set makes the matching open method do nothing.
MainMenuWindow::ShellMenus& MainMenuWindow::Shell() {
    static ShellMenus menus;
    return menus;
}

// A closed window is gone, or, when its template reuses it, alive but off the stack.
bool MainMenuWindow::IsOpen(const engine::Ref<KTN::PopupBaseWindow>& window) {
    const KTN::PopupBaseWindow* held = window.Get();
    return held != nullptr && held->IsOnStack();
}

void MainMenuWindow::OpenSettings() {
    if (IsOpen(settingsMenu) || !Shell().openSettings) return;
    settingsMenu = Shell().openSettings();
}

void MainMenuWindow::OpenProfileWindow() {
    if (IsOpen(profileWindow) || !Shell().openProfileWindow) return;
    KTN::PopupBaseWindow* window = Shell().openProfileWindow();
    profileWindow = window;
    // The window may be null and the access to its done event is optional; without either, the
    // window reference is kept but OnProfileDone is not attached.
    if (window && Shell().profileWindowDone)
        if (engine::Listeners<>* done = Shell().profileWindowDone(window))
            done->AddListener<&MainMenuWindow::OnProfileDone>(this);
}

void MainMenuWindow::OnProfileDone() {
    // A profile window can be reused after closing, so its listeners are removed here; otherwise
    // the next opening would add a second one to the same event.
    if (KTN::PopupBaseWindow* window = profileWindow.Get(); window && Shell().profileWindowDone)
        if (engine::Listeners<>* done = Shell().profileWindowDone(window)) done->RemoveAllListeners();
    profileWindow.Reset();
}

void MainMenuWindow::OnCreditsDone() {
    // The listeners go before the reference is reset, since the window can no longer be reached
    // through it afterwards.
    if (CreditsWindow* credits = creditsWindow.Get()) credits->onDone.RemoveAllListeners();
    creditsWindow.Reset();
}

void MainMenuLauncher::Describe(engine::FieldVisitor& v) {
    KTNComponent::Describe(v);
    v.Field("music", music);
}

void MainMenuLauncher::OnEnabled() {
    KTNComponent::OnEnabled();
    if (KTN::MusicManager* manager = KTN::MusicManager::Instance()) manager->Play(music, true);
    // Without a popup list no window is opened and the reference stays empty, which OnDisabled
    // checks before destroying anything.
    if (KTN::PopupList* list = KTN::PopupManager::popupList())
        mainMenuWindow = KTN::PopupManager::PopWindow(list->mainMenuWindow);
    auto block = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = block;
    events.pauseClicked.AddListener(KTN::Listener::Of(this, &MainMenuLauncher::OnPauseClicked));
}

void MainMenuLauncher::OnPauseClicked() {
    KTN::PauseMenuHook::Installed().OnPauseClicked(false);
}

void MainMenuLauncher::OnDisabled() {
    if (MainMenuWindow* window = mainMenuWindow.Get()) engine::Destroy(window->GetSceneObject());
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    KTNComponent::OnDisabled();
}

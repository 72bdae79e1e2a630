/*
 * Opens, runs and closes the pause popup. OnPauseClicked pops it and records it; OnOpening then
 * pauses a running level and blocks world taps, and OnClosed undoes both. The exit buttons first
 * swap the button group for a shared confirmation panel, and only its Yes button closes the menu
 * and leaves or restarts the level. `Gameplay` ties opening and closing together: it must hold the
 * same value at both, or the pause is not lifted.
 */
#include "app/shell/PauseMenu.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "app/data/Config.h"
#include "app/localization/Localization.h"
#include "app/ui/BasePopupDialog.h"
#include "app/ui/PointerManager.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "app/ui/TimeManager.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Button.h"
#include "engine/CanvasGroup.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/MethodBinding.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "engine/Transform.h"
#include "framework/AudioManager.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"
#include "level/LevelsManifest.h"
#include "meta/MainMenuWindow.h"
#include "meta/mainscreen/MainScreenController.h"
#include "tools/CheatManager.h"

namespace {
struct PauseMenuState {
    engine::Ref<PauseMenu> menu;
    // While a menu is being popped: whether it comes from a running level. The popup's opening step may
    // run inside the pop, before the caller can set `Gameplay`.
    std::optional<bool> poppingGameplay;
};

PauseMenuState& State() {
    return engine::RuntimeLocal<PauseMenuState>::Get();
}

// Depth first, children in order, in a loop.
engine::SceneObject* FindDescendant(engine::SceneObject* root, std::string_view name) {
    // `pending` is a stack, so children go in reversed to come out in order. For A (with a1, a2)
    // and B it holds B, A; taking A pushes a2, a1, and the visit runs A, a1, a2, B. The root's own
    // name is not tested.
    std::vector<engine::SceneObject*> pending = root->ChildObjects();
    std::reverse(pending.begin(), pending.end());
    while (!pending.empty()) {
        engine::SceneObject* at = pending.back();
        pending.pop_back();
        if (at->GetName() == name) return at;
        std::vector<engine::SceneObject*> children = at->ChildObjects();
        pending.insert(pending.end(), children.rbegin(), children.rend());
    }
    return nullptr;
}

void SetActive(engine::SceneObject* object, bool active) {
    if (object) object->SetActive(active);
}

// Switches the group's whole object on or off rather than its alpha.
void SetGroupShown(engine::CanvasGroup* group, bool shown) {
    if (group) group->GetSceneObject()->SetActive(shown);
}
}  // namespace

PauseMenu::PauseMenu() : tabs(*this) {}

void PauseMenu::Describe(engine::FieldVisitor& visitor) {
    PopupBaseWindow::Describe(visitor);
    visitor.Field("musicSlider", musicSlider);
    visitor.Field("soundSlider", soundSlider);
    visitor.Field("showHintsToggle", showHintsToggle);
    visitor.Field("fullScreenToggle", fullScreenToggle);
    visitor.Field("buttons", buttons);
    visitor.Field("musicImage", musicImage);
    visitor.Field("soundImage", soundImage);
    visitor.Field("musicOnSprite", musicOnSprite);
    visitor.Field("musicOffSprite", musicOffSprite);
    visitor.Field("soundOnSprite", soundOnSprite);
    visitor.Field("soundOffSprite", soundOffSprite);
    visitor.Field("buttonsGroup", buttonsGroup);
    visitor.Field("confirmationGroup", confirmationGroup);
    visitor.Field("confirmationText", confirmationText);
    visitor.Field("confirmationButtonYes", confirmationButtonYes);
    visitor.Field("confirmationButtonNo", confirmationButtonNo);
    visitor.Field("exitButtons", exitButtons);
    visitor.Field("buildNumberText", buildNumberText);
    visitor.Field("goHomeConfirationKey", goHomeConfirationKey);
    visitor.Field("restartConfirationKey", restartConfirationKey);
    visitor.Field("compactPopupSize", compactPopupSize);
    visitor.Field("popupBackground", popupBackground);
    visitor.Field("supportButton", supportButton);
    visitor.Field("socialPageButton", socialPageButton);
    visitor.Field("socialPageURL", socialPageURL);
    visitor.Field("supportURL", supportURL);
    visitor.Field("Curve", Curve);
}

void PauseMenu::Reflect(engine::Reflection<PauseMenu>& r) {
    r.Add(engine::Method("OnContinueButtonClicked", &PauseMenu::OnContinueButtonClicked));
    r.Add(engine::Method("OnQuitButtonClicked", &PauseMenu::OnQuitButtonClicked));
    r.Add(engine::Method("OnTryAgainButtonClicked", &PauseMenu::OnTryAgainButtonClicked));
    r.Add(engine::Method("OnHowToPlayButtonClicked", &PauseMenu::OnHowToPlayButtonClicked));
    r.Add(engine::Method("OnSettingsButtonClicked", &PauseMenu::OnSettingsButtonClicked));
    r.Add(engine::Method("OnSocialPageButtonClicked", &PauseMenu::OnSocialPageButtonClicked));
    r.Add(engine::Method("OnMusicVolumeChanged", &PauseMenu::OnMusicVolumeChanged, {"f"}));
    r.Add(engine::Method("OnSoundVolumeChanged", &PauseMenu::OnSoundVolumeChanged, {"f"}));
    r.Add(engine::Method("SliderSound", &PauseMenu::SliderSound, {"music"}));
    r.Add(engine::Method("OnFullScreenToggle", &PauseMenu::OnFullScreenToggle, {"value"}));
    r.Add(engine::Method("DisableButton", &PauseMenu::DisableButton, {"buttonIndex"}));
#if GAME_DEVELOPMENT
    r.Add(engine::Method("OnCheatButtonClicked", &PauseMenu::OnCheatButtonClicked));
#endif
}

// Null before the first pop and once the recorded menu is gone.
PauseMenu* PauseMenu::Menu() {
    return State().menu.Get();
}

void PauseMenu::OnPauseClicked(bool gameplay) {
    PauseMenuState& state = State();
    // Any pause counts here, whoever set it. If the game is paused and no menu is alive, the click
    // does nothing.
    if (TimeManager::IsPaused()) {
        if (PauseMenu* menu = state.menu.Get()) menu->Close();
        return;
    }
    KTN::PopupList* list = KTN::PopupManager::popupList();
    if (!list) return;
    // Must be set before the pop, so that OnOpening can read it if it runs inside. It is cleared
    // right after, so a menu popped by another route keeps its own `Gameplay`.
    state.poppingGameplay = gameplay;
    PauseMenu* menu = KTN::PopupManager::PopWindow(list->pauseMenu);
    state.poppingGameplay.reset();
    state.menu = menu;
    // Covers an opening step that runs after the pop, when `poppingGameplay` is already empty.
    if (menu) menu->Gameplay = gameplay;
}

void PauseMenu::Close() {
    // A true result means the call was dealt with there, and the menu's own close is not run from
    // here.
    if (!MenuControls::CloseDialogFirst(*this, dialog.Get())) PopupBaseWindow::Close();
}

void PauseMenu::OnEnabled() {
    PopupBaseWindow::OnEnabled();
    if (KTN::AudioManager* audio = KTN::AudioManager::Instance()) {
        SetSlider(musicSlider, audio->GetGlobalMusicVolume());
        SetSlider(soundSlider, audio->GetGlobalSFXVolume());
    } else {
        // Without an audio manager there is no volume to show or change, so the sliders are
        // locked.
        for (engine::Slider* slider : {musicSlider, soundSlider})
            if (slider) slider->interactable = false;
    }
    // UpdateBuildNumber writes to this label as well; whichever runs last decides the text shown.
    if (buildNumberText) buildNumberText->text = MenuControls::BuildLine();
    const engine::Runtime& runtime = engine::Runtime::Current();
    // Either object means that the menu was opened outside a level, where there is nothing to quit
    // or restart. The exits are hidden and the background shrinks to fit.
    if (runtime.FindObjectOfType<MainScreenController>() || runtime.FindObjectOfType<MainMenuWindow>()) {
        SetActive(exitButtons, false);
        SetCompactPopupSize();
    }
    if (engine::Animator* anim = animator()) anim->Play("Opened");
}

void PauseMenu::OnOpening() {
    // Taken over first because the pause on the next line depends on it.
    if (const std::optional<bool>& popping = State().poppingGameplay) Gameplay = *popping;
    if (Gameplay) TimeManager::IsPaused(true);
    if (KTN::PointerManager* pointer = KTN::PointerManager::Instance())
        pointer->SetBlockTo(KTN::PointerManager::Pause_Menu, true);
    const Config* config = Config::Existing();
    // The links are hidden only when a config exists and disables them; with no config they are
    // shown.
    const bool links = !(config && config->isDisableExternalLinks);
    SetActive(supportButton, links);
    SetActive(socialPageButton, links);
    PopupBaseWindow::OnOpening();
    UpdateBuildNumber();
}

void PauseMenu::OnClosed() {
    // A menu opened outside a level never set the pause, so it must not lift one that somebody
    // else set.
    if (Gameplay) TimeManager::IsPaused(false);
    if (KTN::PointerManager* pointer = KTN::PointerManager::Instance())
        pointer->SetBlockTo(KTN::PointerManager::Pause_Menu, false);
    PopupBaseWindow::OnClosed();
}

void PauseMenu::OnContinueButtonClicked() {
    currentTab(CurrentTab::None);
    // Closes the recorded menu, which is the last one popped by OnPauseClicked, not necessarily
    // this object. Going through Close() lets an open dialog be handled first.
    if (PauseMenu* menu = Menu()) menu->Close();
}

void PauseMenu::OnQuitButtonClicked() {
    // The actions capture `this` and stay on the panel's buttons until the next question replaces
    // them, so those buttons must not be clickable after the menu is gone.
    OpenConfirmationPanel(
        goHomeConfirationKey, [this] { OnConfirmationHomeYesButtonClicked(); },
        [this] { OnConfirmationHomeNoButtonClicked(); });
}

void PauseMenu::OnTryAgainButtonClicked() {
    OpenConfirmationPanel(
        restartConfirationKey, [this] { OnConfirmationTryAgainYesButtonClicked(); },
        [this] { OnConfirmationTryAgainNoButtonClicked(); });
}

// `text` is a localization key, not the text to show. Either button may be missing; the rest of
// the panel still works.
void PauseMenu::OpenConfirmationPanel(const std::string& text, std::function<void()> yesAction,
                                      std::function<void()> noAction) {
    if (confirmationText) confirmationText->text = KTN::Localization::Localize(text);
    for (auto [button, action] :
         {std::pair{confirmationButtonYes, &yesAction}, std::pair{confirmationButtonNo, &noAction}}) {
        if (!button) continue;
        // Both questions share these two buttons. Without the removal, Quit, No, Try again, Yes
        // would run GotoMap as well as the restart.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener(*action);
    }
    // The two groups swap places, so the menu's buttons cannot be pressed while a question is
    // open; ShowButtons swaps them back.
    SetGroupShown(buttonsGroup, false);
    SetGroupShown(confirmationGroup, true);
}

void PauseMenu::ShowButtons() {
    SetGroupShown(buttonsGroup, true);
    SetGroupShown(confirmationGroup, false);
}

void PauseMenu::OnConfirmationHomeYesButtonClicked() {
    GotoMap();
}

void PauseMenu::OnConfirmationHomeNoButtonClicked() {
    ShowButtons();
}

void PauseMenu::OnConfirmationTryAgainNoButtonClicked() {
    ShowButtons();
}

void PauseMenu::OnConfirmationTryAgainYesButtonClicked() {
    // The restart is handed to the close as its follow-up instead of being run first. The lambda
    // captures nothing, so it does not depend on the menu still existing.
    BaseWindow::Close([] { LevelScheduler::RestartLevel(); });
}

void PauseMenu::GotoMap() {
    // The order matters to listeners: `mapQuitSkipEnable` is raised while the level has not yet
    // been stopped, and the world map is loaded only after the stop.
    BaseWindow::Close([] {
        KTN::GameEventSystem::Events().mapQuitSkipEnable.Invoke();
        LevelScheduler::StopCurrentLevel();
        LevelsManifest::LoadWorldMap();
    });
}

// Any answer but 0 leaves the level; 0 only closes the dialog.
void PauseMenu::OnQuitDialogAnswer(int answerIndex) {
    KTN::BasePopupDialog* shown = dialog.Get();
    // Forgotten before anything is closed, so a later Close() of the menu no longer finds this
    // dialog. The local pointer keeps it reachable for the lines below.
    dialog.Reset();
    if (answerIndex != 0) {
        if (shown) shown->ForceClose();
        GotoMap();
    } else if (shown) {
        shown->Close();
    }
}

void PauseMenu::OnTryAgainDialogAnswer(int answerIndex) {
    if (KTN::BasePopupDialog* shown = dialog.Get()) shown->Close();
    dialog.Reset();
    // Only the answer 1 restarts, unlike the quit dialog, where any non-zero answer confirms.
    if (answerIndex == 1) BaseWindow::Close([] { LevelScheduler::RestartLevel(); });
}

void PauseMenu::OnHowToPlayButtonClicked() {
    // Raised on each click, even if the tab is already the current one.
    KTN::GameEventSystem::Events().howToPlayPressed.Invoke();
    currentTab(CurrentTab::Howto);
}

void PauseMenu::OnSettingsButtonClicked() {
    currentTab(CurrentTab::settings);
}

void PauseMenu::OnSocialPageButtonClicked() {
    // The open tab is dropped first, so the player comes back from the page to the plain menu.
    currentTab(CurrentTab::None);
    engine::Application::OpenURL(socialPageURL);
}

void PauseMenu::OnMusicVolumeChanged(float f) {
    // The first argument selects the channel: true for music, false for sound effects.
    MenuControls::ChangeVolume(true, f, musicImage, musicOnSprite, musicOffSprite);
}

void PauseMenu::OnSoundVolumeChanged(float f) {
    MenuControls::ChangeVolume(false, f, soundImage, soundOnSprite, soundOffSprite);
}

void PauseMenu::SliderSound(bool music) {
    MenuControls::SliderSound(music);
}

void PauseMenu::OnFullScreenToggle(bool value) {
    engine::Screen::SetFullScreen(value);
}

#if GAME_DEVELOPMENT
void PauseMenu::OnCheatButtonClicked() {
    CheatManager* cheats = CheatManager::Instance();
    cheats->Show(!cheats->Show());
}
#endif

void PauseMenu::SetSlider(engine::Slider* slider, float f) {
    MenuControls::SetSlider(slider, f);
}

void PauseMenu::SetToggle(engine::Toggle* toggle, bool val) {
    MenuControls::SetToggle(toggle, val);
}

// Works on the `buttons` list set on the component, whereas DisableButton searches the object
// tree.
void PauseMenu::SetActiveButtons(bool active) {
    for (engine::Button* button : buttons)
        if (button) button->GetSceneObject()->SetActive(active);
}

// The index counts the Button components found below the first descendant named "ButtonsLayout",
// so reordering that layout changes what a number means. A missing layout or an index out of range
// is ignored.
void PauseMenu::DisableButton(int buttonIndex) {
    engine::SceneObject* layout = FindDescendant(GetSceneObject(), "ButtonsLayout");
    if (!layout) return;
    const std::vector<engine::Button*> found = layout->GetComponentsInChildren<engine::Button>(true);
    if (buttonIndex >= 0 && buttonIndex < static_cast<int>(found.size()))
        found[buttonIndex]->GetSceneObject()->SetActive(false);
}

void PauseMenu::SetCompactPopupSize() {
    // Replaces the size outright, so calling it again changes nothing.
    if (popupBackground) popupBackground->sizeDelta = compactPopupSize;
}

void PauseMenu::UpdateBuildNumber() {
    if (buildNumberText) buildNumberText->text = engine::Application::version();
}

/*
 * Carries values between the settings popup's controls and the code that keeps them. On enabling,
 * it reads the volumes from the audio manager and the quality level from PerformanceManager and
 * fills the controls; after that the handlers published in Reflect pass changes back through
 * MenuControls, the audio manager, PerformanceManager or the screen. The tab buttons set a value
 * in `tabs`, which holds the selection. `enablingPhase` separates the refill from a user's change,
 * and `dialog` holds the open quit question, which both Close and the quit button consult.
 */
#include "app/shell/SettingsMenu.h"

#include "app/data/Config.h"
#include "app/localization/Localization.h"
#include "app/shell/PerformanceManager.h"
#include "app/ui/BasePopupDialog.h"
#include "app/ui/QuitDialog.h"
#include "engine/Application.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/Runtime.h"
#include "engine/Screen.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "engine/Toggle.h"
#include "framework/AudioManager.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

// MenuTabs receives the menu while the menu is still being constructed. `tabs` is declared last,
// so the menu's other fields are already initialised by then; keep it last.
SettingsMenu::SettingsMenu() : tabs(*this) {}

// Runtime state (`enablingPhase`, `dialog`, `curMusicVolume`, `curSoundVolume`) is left out of
// this list, so it is not handed to the visitor here.
void SettingsMenu::Describe(engine::FieldVisitor& visitor) {
    PopupBaseWindow::Describe(visitor);
    visitor.Field("musicSlider", musicSlider);
    visitor.Field("soundSlider", soundSlider);
    visitor.Field("musicToggle", musicToggle);
    visitor.Field("soundToggle", soundToggle);
    visitor.Field("showHintsToggle", showHintsToggle);
    visitor.Field("fullScreenToggle", fullScreenToggle);
    visitor.Field("musicImage", musicImage);
    visitor.Field("soundImage", soundImage);
    visitor.Field("musicOnSprite", musicOnSprite);
    visitor.Field("musicOffSprite", musicOffSprite);
    visitor.Field("soundOnSprite", soundOnSprite);
    visitor.Field("soundOffSprite", soundOffSprite);
    visitor.Field("buildNumberText", buildNumberText);
    visitor.Field("quitConfirationKey", quitConfirationKey);
    visitor.Field("yesKey", yesKey);
    visitor.Field("noKey", noKey);
    visitor.Field("creditsText", creditsText);
    visitor.Field("creditInfos", creditInfos);
    visitor.Field("supportButton", supportButton);
    visitor.Field("quitButton", quitButton);
    visitor.Field("socialPageURL", socialPageURL);
    visitor.Field("supportURL", supportURL);
    visitor.Field("socialPageButton", socialPageButton);
    visitor.Field("graphicsSlider", graphicsSlider);
}

// The string is the name a handler is bound by, so it has to change together with whatever refers
// to it. OnQuitDialogAnswer is not listed because the quit dialog reaches it through a lambda.
void SettingsMenu::Reflect(engine::Reflection<SettingsMenu>& r) {
    r.Add(engine::Method("OnContinueButtonClicked", &SettingsMenu::OnContinueButtonClicked));
    r.Add(engine::Method("OnHowToPlayButtonClicked", &SettingsMenu::OnHowToPlayButtonClicked));
    r.Add(engine::Method("OnSettingsButtonClicked", &SettingsMenu::OnSettingsButtonClicked));
    r.Add(engine::Method("OnCreditsButtonClicked", &SettingsMenu::OnCreditsButtonClicked));
    r.Add(engine::Method("OnSocialPageButtonClicked", &SettingsMenu::OnSocialPageButtonClicked));
    r.Add(engine::Method("OnSupportButtonClicked", &SettingsMenu::OnSupportButtonClicked));
    r.Add(engine::Method("OnQuitButtonClicked", &SettingsMenu::OnQuitButtonClicked));
    r.Add(engine::Method("OnMusicVolumeChanged", &SettingsMenu::OnMusicVolumeChanged, {"f"}));
    r.Add(engine::Method("OnSoundVolumeChanged", &SettingsMenu::OnSoundVolumeChanged, {"f"}));
    r.Add(engine::Method("OnMusicToggle", &SettingsMenu::OnMusicToggle, {"value"}));
    r.Add(engine::Method("OnSoundToggle", &SettingsMenu::OnSoundToggle, {"value"}));
    r.Add(engine::Method("OnGraphicSliderChange", &SettingsMenu::OnGraphicSliderChange, {"f"}));
    r.Add(engine::Method("OnFullScreenToggle", &SettingsMenu::OnFullScreenToggle, {"value"}));
    r.Add(engine::Method("SliderSound", &SettingsMenu::SliderSound, {"music"}));
}

void SettingsMenu::Close() {
    // CloseDialogFirst gets null when no dialog is alive. Its result tells whether it dealt with
    // the close itself; the base class closes the menu here on false.
    if (!MenuControls::CloseDialogFirst(*this, dialog.Get())) PopupBaseWindow::Close();
}

void SettingsMenu::OnEnabled() {
    PopupBaseWindow::OnEnabled();
    // While this is set, OnFullScreenToggle does nothing, so a toggle event raised during the
    // refill cannot switch the screen mode.
    enablingPhase = true;
    if (KTN::AudioManager* audio = KTN::AudioManager::Instance()) {
        const float music = audio->GetGlobalMusicVolume();
        const float sound = audio->GetGlobalSFXVolume();
        SetSlider(musicSlider, music);
        SetSlider(soundSlider, sound);
        // The toggles are derived from the volumes: 0.3 shows as on, exactly 0 as off.
        SetToggle(musicToggle, music > 0.0f);
        SetToggle(soundToggle, sound > 0.0f);
        if (graphicsSlider) {
            // Whole steps from 0 to MaxQuality give one slider position per quality level. The
            // range is set before the value so that the value is placed on the new range, and it
            // is set without notifying so that the refill does not count as the user's choice in
            // OnGraphicSliderChange.
            graphicsSlider->wholeNumbers = true;
            graphicsSlider->minValue = 0.0f;
            graphicsSlider->maxValue = static_cast<float>(PerformanceManager::MaxQuality);
            graphicsSlider->SetValueWithoutNotify(static_cast<float>(PerformanceManager::CurrentQuality()));
        }
    } else {
        // Without an audio manager there is no volume to show or change, so both volume sliders
        // are locked.
        for (engine::Slider* slider : {musicSlider, soundSlider})
            if (slider) slider->interactable = false;
    }
    if (buildNumberText) buildNumberText->text = MenuControls::BuildLine();
    InitCredits();
    enablingPhase = false;
}

void SettingsMenu::OnOpening() {
    const Config* config = Config::Existing();
    // A missing config counts as links allowed: the button is hidden only when a config exists and
    // has `isDisableExternalLinks` set.
    if (supportButton) supportButton->SetActive(!(config && config->isDisableExternalLinks));
    PopupBaseWindow::OnOpening();
    UpdateBuildNumber();
}

// Deselects the tab by passing 0 to MenuTabs; the popup itself is not closed here.
void SettingsMenu::OnContinueButtonClicked() {
    currentTab(CurrentTab::None);
}

void SettingsMenu::OnHowToPlayButtonClicked() {
    // Raised before the tab changes, so a listener that reads the tab during the event still gets
    // the previous one.
    KTN::GameEventSystem::Events().howToPlayPressed.Invoke();
    currentTab(CurrentTab::Howto);
}

void SettingsMenu::OnSettingsButtonClicked() {
    currentTab(CurrentTab::settings);
}

void SettingsMenu::OnCreditsButtonClicked() {
    currentTab(CurrentTab::credits);
}

void SettingsMenu::OnSocialPageButtonClicked() {
    currentTab(CurrentTab::None);
    engine::Application::OpenURL(socialPageURL);
}

void SettingsMenu::OnSupportButtonClicked() {
    engine::Application::OpenURL(supportURL);
}

void SettingsMenu::OnQuitButtonClicked() {
    // A second press while the question is open is ignored; otherwise `dialog` would lose track of
    // the first one.
    if (dialog) return;
    currentTab(CurrentTab::None);
    // The key for "no" goes before the key for "yes", and the answer comes back as an index that
    // QuitDialog::Answer interprets. The lambda holds a plain pointer to this menu, so it must not
    // run after the menu is destroyed.
    QuitDialog::Open(dialog, quitConfirationKey, noKey, yesKey,
                     [this](int answer) { OnQuitDialogAnswer(answer); });
}

void SettingsMenu::OnQuitDialogAnswer(int answerIndex) {
    QuitDialog::Answer(dialog, answerIndex);
}

// The first argument picks the channel: true for music here, false for sound effects in
// OnSoundVolumeChanged. The two sprites go along so that the icon can follow the volume.
void SettingsMenu::OnMusicVolumeChanged(float f) {
    MenuControls::ChangeVolume(true, f, musicImage, musicOnSprite, musicOffSprite);
}

void SettingsMenu::OnSoundVolumeChanged(float f) {
    MenuControls::ChangeVolume(false, f, soundImage, soundOnSprite, soundOffSprite);
}

// Writes the ends of the volume range, 1 for on and 0 for off. The icon follows the toggle even
// when there is no audio manager.
void SettingsMenu::OnMusicToggle(bool value) {
    if (KTN::AudioManager* audio = KTN::AudioManager::Instance()) {
        if (!value) curMusicVolume = audio->GetGlobalMusicVolume();
        audio->ChangeGlobalMusicVolume(value ? 1.0f : 0.0f);
    }
    if (musicImage) musicImage->sprite = value ? musicOnSprite : musicOffSprite;
}

void SettingsMenu::OnSoundToggle(bool value) {
    engine::Debug::Log(std::string("Sound toggle ") + (value ? "on" : "off"));
    if (KTN::AudioManager* audio = KTN::AudioManager::Instance()) {
        if (!value) curSoundVolume = audio->GetGlobalSFXVolume();
        audio->ChangeGlobalSFXVolume(value ? 1.0f : 0.0f);
    }
    if (soundImage) soundImage->sprite = value ? soundOnSprite : soundOffSprite;
}

void SettingsMenu::OnGraphicSliderChange(float f) {
    PerformanceManager::UserSetQuality(f);
}

// Flips the screen's present mode and ignores the toggle's value.
void SettingsMenu::OnFullScreenToggle(bool) {
    if (!enablingPhase) engine::Screen::SetFullScreen(!engine::Screen::fullScreen());
}

void SettingsMenu::SliderSound(bool music) {
    MenuControls::SliderSound(music);
}

void SettingsMenu::SetSlider(engine::Slider* slider, float f) {
    MenuControls::SetSlider(slider, f);
}

void SettingsMenu::SetToggle(engine::Toggle* toggle, bool val) {
    MenuControls::SetToggle(toggle, val);
}

// Builds one text from all entries: the localised heading, one line per name, then a blank line. A
// heading "Art" with names A and B gives "Art\nA\nB\n\n"; an entry without names still gives its
// heading and the blank line.
void SettingsMenu::InitCredits() {
    const Config* config = Config::Existing();
    const bool collectors = config && config->isCollectorsEdition;
    std::string text;
    for (const CreditInfo& info : creditInfos) {
        std::string key = info.CreditLocaKey;
        // The collector's edition swaps the keys of two headings. The comparisons are on the whole
        // key, so "credits_39" does not match the "credits_3" test, nor does its replacement.
        if (collectors && key == "credits_39") key = "credits_39_TY";
        if (collectors && key == "credits_3") key = "credits_3_TYX";
        text += KTN::Localization::Localize(key) + "\n";
        for (const std::string& name : info.Names) text += name + "\n";
        text += "\n";
    }
    if (creditsText) creditsText->text = text;
}

// Writes to the same text as the build line in OnEnabled, so the later of the two calls decides
// what is shown.
void SettingsMenu::UpdateBuildNumber() {
    if (buildNumberText) buildNumberText->text = engine::Application::version();
}

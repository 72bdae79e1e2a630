/*
 * Represents one language in the language window and makes it current when clicked. A click
 * changes the localization, lets the window update its selection, then reports the change and
 * flushes the settings. SetSelected swaps the background sprite.
 */
#include "app/shell/LanguageSelectorButton.h"

#include "app/localization/Localization.h"
#include "app/shell/LanguageWindow.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/Text.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"

void LanguageSelectorButton::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("languageWindow", languageWindow);
    visitor.Field("language", language);
    visitor.Field("checkMark", checkMark);
    visitor.Field("textLanguage", textLanguage);
    visitor.Field("bgImage", bgImage);
    visitor.Field("selectedSprite", selectedSprite);
    visitor.Field("deselectedSprite", deselectedSprite);
}

void LanguageSelectorButton::OnCreated() {
    // The scene's click binding: the selector's own button.
    if (auto* clickable = GetComponent<engine::Button>())
        clickable->onClick.AddListener<&LanguageSelectorButton::OnButtonClicked>(this);
}

engine::Routine LanguageSelectorButton::OnFirstFrame() {
    // Added in the first-frame routine and not in OnCreated, so a language change before that does
    // not reach this listener.
    KTN::GameEventSystem::Events().localizationChanged.AddListener(
        KTN::Listener::Of(this, &LanguageSelectorButton::SetTextLoca), this);
    co_return;
}

void LanguageSelectorButton::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void LanguageSelectorButton::SetSelected(bool selected) {
    if (bgImage != nullptr) bgImage->sprite = selected ? selectedSprite : deselectedSprite;
}

void LanguageSelectorButton::OnButtonClicked() {
    KTN::Localization* localization = KTN::Localization::Instance();
    if (localization == nullptr) return;
    // Copied before the switch, because afterwards CurrentLanguage no longer gives the old one.
    const std::string previous(engine::SystemLanguageName(localization->CurrentLanguage()));
    localization->SetCurrentLanguage(language);
    if (LanguageWindow* window = languageWindow.Get()) window->SelectCurrentLanguage(language);
    // Read back from the localization instead of taken from the field, so the event names the
    // language really in force.
    const std::string current(engine::SystemLanguageName(localization->CurrentLanguage()));
    // Listeners tell the names apart by position: old first, new second. Clicking the language
    // already in use still raises the event, with the same name twice.
    KTN::GameEventSystem::Events().onLocalizationChange.Invoke(std::vector<std::string>{previous, current});
    // Comes last so that settings stored during the steps above are included in the flush.
    engine::SettingsStore::Current().Flush();
}

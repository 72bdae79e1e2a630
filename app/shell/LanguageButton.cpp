/*
 * Opens the language popup on a click and gives it the supported languages and the current one.
 * OnCreated subscribes to the localization events and the button; OnDestroyed removes the event
 * subscriptions.
 */
#include "app/shell/LanguageButton.h"

#include "app/localization/Localization.h"
#include "app/shell/LanguageWindow.h"
#include "app/ui/PopupList.h"
#include "app/ui/PopupManager.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Text.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"

void LanguageButton::Describe(engine::FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("languageText", languageText);
    visitor.Field("blocked", blocked);
}

void LanguageButton::OnCreated() {
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.localizationLoaded.AddListener(KTN::Listener::Of(this, &LanguageButton::UpdateText));
        events.localizationChanged.AddListener(KTN::Listener::Of(this, &LanguageButton::UpdateText));
    }
    myButton = GetComponent<engine::Button>();
    if (myButton != nullptr) myButton->onClick.AddListener<&LanguageButton::OnButtonPressed>(this);
    // Sets the label once at creation, since the events may not fire until later.
    UpdateText();
}

void LanguageButton::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void LanguageButton::UpdateText() {
    if (languageText != nullptr) languageText->text = "Language";
}

void LanguageButton::OnButtonPressed() {
    // Either guard stops a second window: the flag, or a window from an earlier click that still
    // exists.
    if (blocked || languageWindow.IsAlive()) return;
    KTN::PopupList* popups = KTN::PopupManager::popupList();
    KTN::Localization* localization = KTN::Localization::Instance();
    if (popups == nullptr || localization == nullptr) return;
    LanguageWindow* window = KTN::PopupManager::PopWindow(popups->languageWindow);
    if (window == nullptr) return;
    window->InitWithLanguages(localization->supportedLanguages, localization->CurrentLanguage());
    // The window gets a way back to this button, as nothing in this class clears the flag.
    window->button = this;
    languageWindow = window;
    // Set last, so a click that fails on a missing list, localization or window leaves the button
    // usable.
    blocked = true;
}

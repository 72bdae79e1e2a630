/*
 * Drives the selector buttons of the language popup. InitWithLanguages resets which buttons are
 * visible through SetButtonList; marking the current one is left to a separate call of
 * SelectCurrentLanguage, which also writes the setting. Null entries in the button list are
 * skipped throughout.
 */
#include "app/shell/LanguageWindow.h"

#include <algorithm>

#include "app/localization/Localization.h"
#include "app/shell/LanguageButton.h"
#include "app/shell/LanguageSelectorButton.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/SettingsStore.h"

void LanguageWindow::Describe(engine::FieldVisitor& visitor) {
    PopupBaseWindow::Describe(visitor);
    visitor.Field("languageButtons", languageButtons);
    visitor.Field("languageInfos", languageInfos);
}

void LanguageWindow::LanguageInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("Language", Language);
    visitor.Field("LocalizationKey", LocalizationKey);
}

void LanguageWindow::InitWithLanguages(const std::vector<engine::SystemLanguage>& supportedLanguages,
                                       engine::SystemLanguage /*currentLanguage*/) {
    // SetButtonList only ever activates buttons, so those of languages no longer offered must be
    // hidden first.
    for (LanguageSelectorButton* selector : languageButtons)
        if (selector != nullptr) selector->GetSceneObject()->SetActive(false);
    SetButtonList(supportedLanguages);
}

void LanguageWindow::SetButtonList(const std::vector<engine::SystemLanguage>& supportedLanguages) {
    for (engine::SystemLanguage language : supportedLanguages) {
        for (LanguageSelectorButton* selector : languageButtons) {
            if (selector == nullptr) continue;
            // Set before the language is compared, so buttons that stay hidden get their window
            // too.
            selector->languageWindow = this;
            if (selector->language == language) selector->GetSceneObject()->SetActive(true);
        }
    }
}

void LanguageWindow::SelectCurrentLanguage(engine::SystemLanguage currentLanguage) {
    for (LanguageSelectorButton* selector : languageButtons) {
        if (selector == nullptr) continue;
        const bool chosen = selector->language == currentLanguage;
        selector->SetSelected(chosen);
        // Written only when a button carries the language. The number is the enumeration value, so
        // renumbering SystemLanguage would change the meaning of saved choices.
        if (chosen)
            engine::SettingsStore::Current().SetInt("chosenLanguage", static_cast<int>(currentLanguage));
    }
}

std::string LanguageWindow::TranslateLanguage(engine::SystemLanguage systemLanguage) const {
    const auto info =
        std::find_if(languageInfos.begin(), languageInfos.end(),
                     [systemLanguage](const LanguageInfo& i) { return i.Language == systemLanguage; });
    // With duplicate entries the first one in the list wins.
    if (info == languageInfos.end()) return std::string(engine::SystemLanguageName(systemLanguage));
    return KTN::Localization::Localize(info->LocalizationKey);
}

void LanguageWindow::OnClosed() {
    PopupBaseWindow::OnClosed();
    // The opener is held by reference and may be gone by now, hence the check.
    if (LanguageButton* opener = button.Get()) opener->blocked = false;
}

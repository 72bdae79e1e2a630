#pragma once
#include <string>
#include <vector>

#include "app/ui/PopupBaseWindow.h"
#include "engine/Object.h"
#include "engine/SystemLanguage.h"
#include "engine/TypeInfo.h"

class LanguageButton;
class LanguageSelectorButton;

// The language choice: one selector button per language the build offers.
class LanguageWindow : public KTN::PopupBaseWindow {
public:
    ENGINE_TYPE(LanguageWindow, KTN::PopupBaseWindow)
    void Describe(engine::FieldVisitor& visitor) override;

    struct LanguageInfo {
        void Describe(engine::FieldVisitor& visitor);

        engine::SystemLanguage Language = engine::SystemLanguage::English;
        // A localization key.
        std::string LocalizationKey;
    };

    // Hides every selector button, then shows those of the offered languages; none is marked.
    void InitWithLanguages(const std::vector<engine::SystemLanguage>& supportedLanguages,
                           engine::SystemLanguage currentLanguage);
    void SetButtonList(const std::vector<engine::SystemLanguage>& supportedLanguages);
    // Marks the selector of `currentLanguage` and stores it as the chosen language.
    void SelectCurrentLanguage(engine::SystemLanguage currentLanguage);
    // The localized name of the language; its enumeration name when the window has none.
    std::string TranslateLanguage(engine::SystemLanguage systemLanguage) const;
    // Lets the button that opened the window open one again.
    void OnClosed() override;

    std::vector<LanguageSelectorButton*> languageButtons;
    std::vector<LanguageInfo> languageInfos;
    engine::Ref<LanguageButton> button;
};

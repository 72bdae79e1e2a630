#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Listeners.h"
#include "engine/SystemLanguage.h"
#include "engine/TypeInfo.h"

namespace engine {
class TextAsset;
}

namespace KTN {

class TextColors;

// A light localization held by one scene component that survives scene loads: one XML table read at once,
// with the table format, colour markup and right-to-left shaping of Localization. Entries with an empty
// text are left out, escaped line breaks stay as they are, the fallback language is English and every
// missing key is logged. A newer component takes over from the live one and destroys it.
class SimpleLocalization : public engine::Component {
public:
    ENGINE_TYPE(SimpleLocalization, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnCreated() override;
    void OnDestroyed() override;

    using Dictionary = std::map<std::string, std::string, std::less<>>;

    // The text of the key in the current language, shaped and with its colour markup converted; the key
    // itself, with a warning, when it is missing or there is no live component.
    static std::string Localize(std::string_view key);
    // The device's language when the live component offers it, else English.
    static engine::SystemLanguage SupportedSystemLanguage();
    // Sets the live component's table and loads its current language again.
    static void UpdateLocalizationFile(engine::TextAsset* textAsset);
    // The colour markup conversion with the live component's colours.
    static std::string ColorizeText(std::string_view val);
    // The live component; none before the first or after the last.
    static SimpleLocalization* instance();
    // Raised after every language load.
    static engine::Listeners<>& OnLanguageChanged();

    engine::SystemLanguage CurrentLanguage() const { return _currentLanguage; }
    // Makes `language` current and loads it; nothing when it already is.
    void SetCurrentLanguage(engine::SystemLanguage language);
    // Fills the dictionary from the table (none without a table) and raises OnLanguageChanged.
    void LoadLanguage(engine::SystemLanguage language);
    std::vector<std::string> LocalizationKeys() const;

    std::vector<engine::SystemLanguage> supportedLanguages;
    TextColors* textColors = nullptr;
    engine::TextAsset* localisationFile = nullptr;

    engine::SystemLanguage _currentLanguage = engine::SystemLanguage::English;
    std::optional<Dictionary> _dictionary;
};

}  // namespace KTN

#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/localization/RurodozCorrespondent.h"
#include "engine/Routine.h"
#include "engine/SystemLanguage.h"
#include "engine/TypeInfo.h"
#include "engine/XmlDocument.h"
#include "framework/SettingsAssetSingleton.h"

namespace engine {
class SceneObject;
class TextAsset;
}  // namespace engine

namespace KTN {

class TextColors;

// Every text the player reads, looked up by key in XML tables (resources path "Localization"): the tables
// are parsed once, the texts of the current language are kept in a dictionary, and each looked-up text is
// shaped for right-to-left languages, gets its escaped line breaks and its colour markup converted.
class Localization : public SettingsAssetSingleton<Localization> {
public:
    ENGINE_TYPE(Localization, SettingsAssetSingleton<Localization>)
    void Describe(engine::FieldVisitor& visitor) override;

    enum class eLocalizationFilesSource { streamingAssets = 0, assets = 1 };

    struct NameLocalizationInfo {
        void Describe(engine::FieldVisitor& visitor);

        ZEVPhone::RurodozCorrespondent::RurodozCorrespondentName Name{};
        std::string Key;
    };

    // The text of the key in the current language, transformed; the key itself when it is missing (or
    // when there is no localization asset, with a warning).
    static std::string Localize(std::string_view key);
    // The same with every "[X]" replaced by `value`.
    static std::string Localize(std::string_view key, std::string_view value);
    // The localized text of the correspondent's name key; "Name Loca Error" when it has none.
    static std::string LocalizeName(ZEVPhone::RurodozCorrespondent::RurodozCorrespondentName name);
    // Whether the current dictionary holds the key.
    static bool HasKey(std::string_view key);
    // The device's language when offered, else the first offered language, else English.
    static engine::SystemLanguage SupportedSystemLanguage();
    // The colour markup conversion with this asset's colours.
    static std::string ColorizeText(std::string_view val);

    // The current language, settled on first use from the stored "chosenLanguage" or the device.
    engine::SystemLanguage CurrentLanguage();
    // Makes `language` current and loads it; nothing when it already is. The choice is not stored.
    void SetCurrentLanguage(engine::SystemLanguage language);
    // Fills the dictionary with the texts of `language` and raises localizationChanged. While the
    // streaming-assets tables are not read yet it starts reading them instead, whose end loads again.
    void LoadLanguage(std::optional<engine::SystemLanguage> language);
    // Keeps the offered languages that `systemLanguages` holds, in its order, repeats included.
    void UpdateLanguageSystems(const std::vector<engine::SystemLanguage>& systemLanguages);
    std::vector<std::string> LocalizationKeys() const;
    bool SourceIsAssets() const { return fileSource == eLocalizationFilesSource::assets; }
    bool SourceIsStreamingAssets() const { return fileSource == eLocalizationFilesSource::streamingAssets; }
    // The parsed tables, read on first need. From the streaming-assets folder the read runs as a routine
    // that ends with the language loaded and localizationLoaded; one read runs at a time, and a table
    // that cannot be read or parsed is left out with an error line.
    const std::vector<engine::XmlDocument>& documents();

    std::vector<engine::SystemLanguage> supportedLanguages;
    TextColors* textColors = nullptr;
    eLocalizationFilesSource fileSource = eLocalizationFilesSource::streamingAssets;
    std::vector<engine::TextAsset*> localisationFiles;
    std::vector<std::string> localisationFilesPath;
    std::vector<NameLocalizationInfo> NameLocalizationInfos;
    bool OverrideEditorLanguage = false;

    std::vector<engine::XmlDocument> _documents;
    std::optional<engine::SystemLanguage> _currentLanguage;
    // The texts of the language last loaded.
    std::map<std::string, std::string, std::less<>> _dictionary;

private:
    enum class TablesState { NotRead, Reading, Read };
    engine::Routine ReadStreamingTables();

    TablesState tablesState = TablesState::NotRead;
    // The dictionary holds the texts of a language load (possibly none).
    bool dictionaryLoaded = false;
    engine::Ref<engine::SceneObject> tablesReader;
};

}  // namespace KTN

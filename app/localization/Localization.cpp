/*
 * Looks up texts by key in a dictionary that holds one language at a time. The first look-up
 * settles the language in CurrentLanguage, whose LoadLanguage fills the dictionary from the parsed
 * tables that documents() keeps for later language changes. Tables from assets are parsed on the
 * spot; those from streaming assets are read by a routine that loads the language itself once it
 * is done. Until then look-ups return the key. `tablesState` tracks the tables and
 * `dictionaryLoaded` the dictionary, and listeners hear of each finished load through
 * localizationChanged.
 */
#include "app/localization/Localization.h"

#include <algorithm>

#include "app/localization/LocalizationText.h"
#include "app/localization/TextColors.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/SettingsStore.h"
#include "engine/TextAsset.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/RoutineStarter.h"
#include "framework/StreamingAssetsHelper.h"
#include "framework/debug/DebugLogger.h"

namespace KTN {

namespace {
// The choice is stored as the integer value of engine::SystemLanguage, so renumbering that enum
// would change the meaning of saved settings.
constexpr std::string_view kChosenLanguageKey = "chosenLanguage";

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// expanded again. `from` must not be empty: it would match at every position and the loop would
// not end.
void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}
}  // namespace

void Localization::Describe(engine::FieldVisitor& visitor) {
    SettingsAssetSingleton::Describe(visitor);
    visitor.Field("supportedLanguages", supportedLanguages);
    visitor.Field("textColors", textColors);
    visitor.Field("fileSource", fileSource);
    visitor.Field("localisationFiles", localisationFiles);
    visitor.Field("localisationFilesPath", localisationFilesPath);
    visitor.Field("NameLocalizationInfos", NameLocalizationInfos);
    visitor.Field("OverrideEditorLanguage", OverrideEditorLanguage);
}

void Localization::NameLocalizationInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("Name", Name);
    visitor.Field("Key", Key);
}

std::string Localization::Localize(std::string_view key) {
    Localization* localization = Instance();
    if (localization == nullptr) {
        engine::Debug::LogWarning("Localization instance is null");
        return std::string(key);
    }
    if (key.empty()) return {};
    // Comes before the dictionary test because the first call also loads the language.
    const engine::SystemLanguage language = localization->CurrentLanguage();
    // Loaded once: a language whose tables hold nothing is not loaded again on every look-up.
    if (localization->_dictionary.empty() && !localization->dictionaryLoaded)
        localization->LoadLanguage(language);
    std::string text;
    if (auto found = localization->_dictionary.find(key); found != localization->_dictionary.end()) {
        text = found->second;
    } else {
        DebugLogger::LogWarning("Localization key not found: '" + std::string(key) + "'");
        text = key;
    }
    text = ShapeForLanguage(text, language);
    // Tables write a line break as a backslash followed by an n; here the pair becomes a real
    // newline. A missing key's own text passes through the same steps.
    ReplaceAll(text, "\\n", "\n");
    if (text.find("%ce%") != std::string::npos) text = ColorizeText(text);
    return text;
}

std::string Localization::Localize(std::string_view key, std::string_view value) {
    std::string text = Localize(key);
    // The value goes in last, so it is neither shaped nor coloured. Every [X] is replaced: "Day
    // [X]" with "3" gives "Day 3".
    ReplaceAll(text, "[X]", value);
    return text;
}

std::string Localization::LocalizeName(ZEVPhone::RurodozCorrespondent::RurodozCorrespondentName name) {
    if (const Localization* localization = Instance()) {
        // The first entry with the name wins; a name without an entry ends in the error text
        // below.
        for (const NameLocalizationInfo& info : localization->NameLocalizationInfos)
            if (info.Name == name) return Localize(info.Key);
    }
    return "Name Loca Error";
}

// Asks only the dictionary as it stands and does not load a language, so the answer is false for
// every key before the first load.
bool Localization::HasKey(std::string_view key) {
    const Localization* localization = Instance();
    return localization != nullptr && localization->_dictionary.contains(key);
}

engine::SystemLanguage Localization::SupportedSystemLanguage() {
    const Localization* localization = Instance();
    if (localization == nullptr || localization->supportedLanguages.empty())
        return engine::SystemLanguage::English;
    const engine::SystemLanguage device = engine::DeviceLanguage();
    for (engine::SystemLanguage language : localization->supportedLanguages)
        if (language == device) return device;
    // The list's order matters: its first language serves devices whose own language is not in it.
    return localization->supportedLanguages.front();
}

std::string Localization::ColorizeText(std::string_view val) {
    const Localization* localization = Instance();
    return KTN::ColorizeText(val, localization != nullptr ? localization->textColors : nullptr);
}

engine::SystemLanguage Localization::CurrentLanguage() {
    if (!_currentLanguage) {
        const engine::SettingsStore& store = engine::SettingsStore::Current();
        // A stored choice wins over the device language. The member is set before LoadLanguage
        // runs, so a localizationChanged listener that looks up a text finds the language settled
        // instead of starting this again.
        _currentLanguage = store.HasKey(kChosenLanguageKey)
                               ? static_cast<engine::SystemLanguage>(store.GetInt(kChosenLanguageKey))
                               : SupportedSystemLanguage();
        LoadLanguage(_currentLanguage);
    }
    return *_currentLanguage;
}

// Setting the current language again neither reloads nor raises the event. Called before the first
// look-up, this settles the language and the stored choice is not read. The new language is not
// written to the store here.
void Localization::SetCurrentLanguage(engine::SystemLanguage language) {
    if (_currentLanguage == language) return;
    _currentLanguage = language;
    LoadLanguage(language);
}

void Localization::LoadLanguage(std::optional<engine::SystemLanguage> language) {
    if (!language) return;
    _dictionary.clear();
    dictionaryLoaded = false;
    // Until the streaming-assets tables are read, reading them stands in; its end loads the language.
    if (SourceIsStreamingAssets() && tablesState != TablesState::Read) {
        documents();
        return;
    }
    const std::string_view name = engine::SystemLanguageName(*language);
    for (const engine::XmlDocument& table : documents()) {
        ForEachTableEntry(table, name,
                          [this](const std::string& key, const std::optional<std::string>& text) {
                              // Later tables override earlier ones on the same key. An entry
                              // without text is kept as an empty string, so it counts as found.
                              _dictionary.insert_or_assign(key, text.value_or(std::string()));
                          });
    }
    // Set before the event, so that listeners looking up texts do not start another load.
    dictionaryLoaded = true;
    GameEventSystem::Events().localizationChanged.Invoke();
}

// Keeps the languages found in both lists, in the argument's order, which may change the fallback
// of SupportedSystemLanguage. The current language and its dictionary stay as they are.
void Localization::UpdateLanguageSystems(const std::vector<engine::SystemLanguage>& systemLanguages) {
    std::vector<engine::SystemLanguage> kept;
    for (engine::SystemLanguage language : systemLanguages)
        if (std::find(supportedLanguages.begin(), supportedLanguages.end(), language) !=
            supportedLanguages.end())
            kept.push_back(language);
    supportedLanguages = std::move(kept);
}

std::vector<std::string> Localization::LocalizationKeys() const {
    std::vector<std::string> keys;
    keys.reserve(_dictionary.size());
    for (const auto& [key, text] : _dictionary) keys.push_back(key);
    return keys;
}

const std::vector<engine::XmlDocument>& Localization::documents() {
    if (!_documents.empty() || tablesState != TablesState::NotRead) return _documents;
    if (SourceIsAssets()) {
        if (localisationFiles.empty()) return _documents;
        // Marked before parsing, so files that are null or do not parse are passed over once and
        // not tried again.
        tablesState = TablesState::Read;
        for (const engine::TextAsset* file : localisationFiles) {
            if (file == nullptr) continue;
            engine::XmlDocument table;
            if (table.Parse(file->text, "Localization " + file->GetName()))
                _documents.push_back(std::move(table));
        }
        return _documents;
    }
    if (localisationFilesPath.empty()) return _documents;
    // Further calls during the read return the still empty list instead of starting a second
    // reader.
    tablesState = TablesState::Reading;
    // The reader lives on an object of its own, kept across loads so that a scene change cannot cut it off.
    engine::SceneObject* holder = engine::Runtime::Current().CreateObject("LocalizationLoader");
    holder->KeepAcrossLoads();
    tablesReader = holder;
    holder->AddComponent<RoutineStarter>()->StartRoutine(ReadStreamingTables());
    return _documents;
}

engine::Routine Localization::ReadStreamingTables() {
    std::vector<engine::XmlDocument> tables;
    for (const std::string& name : localisationFilesPath) {
        const std::string path = StreamingAssetsHelper::GetStreamingAssetsPath() + name;
        std::optional<std::string> text = StreamingAssetsHelper::ReadText(path);
        engine::XmlDocument table;
        if (!text) {
            engine::Debug::LogError("Localization table " + name + " could not be read; it is left out");
        } else if (!table.Parse(*text, "Localization " + name)) {
            engine::Debug::LogError("Localization table " + name + " does not parse; it is left out");
        } else {
            tables.push_back(std::move(table));
        }
    }
    for (engine::XmlDocument& table : tables) _documents.push_back(std::move(table));
    // Must precede the load below: in any other state LoadLanguage would return without filling
    // the dictionary.
    tablesState = TablesState::Read;
    // Settling the language on first use loads it already.
    const engine::SystemLanguage language = CurrentLanguage();
    if (!dictionaryLoaded) LoadLanguage(language);
    co_await engine::WaitForEndOfFrame{};
    // Raised even when some tables were left out, and after the localizationChanged of the load
    // above. The reader object is destroyed last, since this routine runs on it.
    GameEventSystem::Events().localizationLoaded.Invoke();
    engine::Destroy(tablesReader.Get());
}

}  // namespace KTN

/*
 * Answers static text look-ups from a single live component. OnCreated registers the component in
 * shared state, settles the language and loads the table; LoadLanguage rebuilds the dictionary and
 * then tells the listeners. Localize finds the text there, shapes it for the language and converts
 * its colour markup last. A new language or a new table goes through LoadLanguage again, so
 * listeners hear of both.
 */
#include "app/localization/SimpleLocalization.h"

#include <algorithm>

#include "app/localization/LocalizationText.h"
#include "app/localization/TextColors.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneObject.h"
#include "engine/TextAsset.h"
#include "engine/XmlDocument.h"

namespace KTN {

namespace {
// The listeners are kept outside the component, so subscriptions stay in place when a newer
// component takes over.
struct SimpleLocalizationState {
    engine::Ref<SimpleLocalization> instance;
    engine::Listeners<> onLanguageChanged;
};
SimpleLocalizationState& State() {
    return engine::RuntimeLocal<SimpleLocalizationState>::Get();
}
}  // namespace

void SimpleLocalization::Describe(engine::FieldVisitor& v) {
    engine::Component::Describe(v);
    v.Field("supportedLanguages", supportedLanguages);
    v.Field("textColors", textColors);
    v.Field("localisationFile", localisationFile);
}

SimpleLocalization* SimpleLocalization::instance() {
    auto* state = engine::RuntimeLocal<SimpleLocalizationState>::TryGet();
    return state ? state->instance.Get() : nullptr;
}

engine::Listeners<>& SimpleLocalization::OnLanguageChanged() {
    return State().onLanguageChanged;
}

void SimpleLocalization::OnCreated() {
    SimpleLocalizationState& state = State();
    if (SimpleLocalization* previous = state.instance.Get(); previous && previous != this)
        engine::Destroy(previous);
    // Must come before the language is settled: SupportedSystemLanguage reads the offered
    // languages from the registered component, not from this one directly.
    state.instance = this;
    GetSceneObject()->KeepAcrossLoads();
    _currentLanguage = SupportedSystemLanguage();
    LoadLanguage(_currentLanguage);
}

void SimpleLocalization::OnDestroyed() {
    SimpleLocalizationState& state = State();
    // Only the registered component clears the slot, so a replaced one that is destroyed later
    // does not remove its successor.
    if (state.instance.Raw() == this) state.instance = nullptr;
}

engine::SystemLanguage SimpleLocalization::SupportedSystemLanguage() {
    const SimpleLocalization* live = instance();
    const engine::SystemLanguage device = engine::DeviceLanguage();
    // English is the answer even when the offered list is empty or lacks it.
    if (live && std::find(live->supportedLanguages.begin(), live->supportedLanguages.end(), device) !=
                    live->supportedLanguages.end())
        return device;
    return engine::SystemLanguage::English;
}

void SimpleLocalization::SetCurrentLanguage(engine::SystemLanguage language) {
    if (_currentLanguage == language) return;
    // Stored before the load, because listeners called at its end may use Localize, which shapes
    // by this language.
    _currentLanguage = language;
    LoadLanguage(language);
}

void SimpleLocalization::LoadLanguage(engine::SystemLanguage language) {
    if (!localisationFile) {
        // An unset dictionary makes Localize try a load, while an empty one counts as loaded with
        // no texts.
        _dictionary.reset();
    } else {
        engine::XmlDocument table;
        if (table.Parse(localisationFile->text, "Localization " + localisationFile->GetName())) {
            // Cleared only once the table has parsed, so that texts of the former language do not
            // remain for keys this one lacks.
            _dictionary.emplace();
            ForEachTableEntry(table, engine::SystemLanguageName(language),
                              [this](const std::string& key, const std::optional<std::string>& text) {
                                  // For a repeated key the last non-empty text wins; an empty or
                                  // absent one does not erase an earlier text.
                                  if (text && !text->empty()) _dictionary->insert_or_assign(key, *text);
                              });
        } else if (!_dictionary) {
            // A refused table leaves the texts read before; without any, look-ups find none.
            _dictionary.emplace();
        }
    }
    // Raised also when the table is absent or was refused.
    OnLanguageChanged().Invoke();
}

std::vector<std::string> SimpleLocalization::LocalizationKeys() const {
    std::vector<std::string> keys;
    if (!_dictionary) return keys;
    for (const auto& [key, text] : *_dictionary) keys.push_back(key);
    return keys;
}

std::string SimpleLocalization::Localize(std::string_view key) {
    SimpleLocalization* live = instance();
    if (!live) {
        engine::Debug::LogWarning("Localization instance is null");
        return std::string(key);
    }
    if (key.empty()) return {};
    if (!live->_dictionary) live->LoadLanguage(live->CurrentLanguage());
    std::string text(key);
    // The map's transparent comparison lets the key be searched without building a string. The
    // default iterator is only a placeholder: the next test checks the dictionary first and never
    // compares it.
    const auto found = live->_dictionary ? live->_dictionary->find(key) : Dictionary::const_iterator();
    if (live->_dictionary && found != live->_dictionary->end())
        text = found->second;
    else
        engine::Debug::LogWarning("Localization key not found: '" + std::string(key) + "'");
    // A missing key goes through the same shaping and colouring as a found text.
    text = ShapeForLanguage(text, live->CurrentLanguage());
    // Without a closing mark the conversion would change nothing, so it is skipped. With "red"
    // stored as opaque pure red, "%c:red%Hi%ce%" becomes "<color=#FF0000FF>Hi</color>".
    if (text.find("%ce%") != std::string::npos) text = ColorizeText(text);
    return text;
}

void SimpleLocalization::UpdateLocalizationFile(engine::TextAsset* textAsset) {
    SimpleLocalization* live = instance();
    if (!live) {
        engine::Debug::LogWarning("Localization instance is null");
        return;
    }
    // Null is accepted here: the load then drops the dictionary and still notifies the listeners.
    live->localisationFile = textAsset;
    live->LoadLanguage(live->CurrentLanguage());
}

std::string SimpleLocalization::ColorizeText(std::string_view val) {
    const SimpleLocalization* live = instance();
    return KTN::ColorizeText(val, live ? live->textColors : nullptr);
}

}  // namespace KTN

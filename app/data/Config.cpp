/*
 * Holds the run's build configuration and tells the debug logger whether to write. OnCreated
 * installs a switch that finds the configuration again through Existing at each call, so a later
 * change of EnableDebugLogging takes effect without setting it anew. Describe hands the fields to
 * a visitor, and the two string methods build readable summaries.
 */
#include "app/data/Config.h"

#include "engine/FieldVisitor.h"
#include "framework/debug/DebugLogger.h"

void Config::Describe(engine::FieldVisitor& visitor) {
    PersistentSingleton::Describe(visitor);
    visitor.Field("copyrightNotice", copyrightNotice);
    visitor.Field("gameTitle", gameTitle);
    visitor.Field("isCollectorsEdition", isCollectorsEdition);
    visitor.Field("isDisableExternalLinks", isDisableExternalLinks);
    visitor.Field("isDisableSDKs", isDisableSDKs);
    visitor.Field("isDisableSteam", isDisableSteam);
    visitor.Field("EnableDebugLogging", EnableDebugLogging);
    visitor.Field("splashScreens", splashScreens);
    visitor.Field("supportedLanguages", supportedLanguages);
    visitor.Field("OnLoaded", OnLoaded);
}

void Config::OnCreated() {
    // The lambda captures nothing, so it cannot keep a pointer to a destroyed Config; with no
    // configuration it answers false. It is set before the base OnCreated runs.
    DebugLogger::SetSwitch([] {
        const Config* config = Existing();
        return config != nullptr && config->EnableDebugLogging;
    });
    PersistentSingleton::OnCreated();
}

Config* Config::Existing() {
    // The recorded instance comes first; the search by type covers a Config not recorded yet.
    // Without a current runtime the result is null, so callers must test it.
    if (Config* recorded = instance.Get()) return recorded;
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    return runtime ? runtime->FindObjectOfType<Config>() : nullptr;
}

std::string Config::SupportedLanguagesStr() const {
    std::string joined;
    for (engine::SystemLanguage language : supportedLanguages) {
        // The separator goes in front of a name once there is text, so an empty list gives an
        // empty string and one language gives no separator.
        if (!joined.empty()) joined += " : ";
        joined += engine::SystemLanguageName(language);
    }
    return joined;
}

std::string Config::ToString() const {
    const auto flag = [](bool value) { return value ? "True" : "False"; };
    // The scene object is used without a test, so the component must be attached to one.
    return GetSceneObject()->GetName() + " (Config), SupportedLanguages: " + SupportedLanguagesStr() +
           ", DisableExternalLinks: " + flag(isDisableExternalLinks) +
           ", DisableSDKs: " + flag(isDisableSDKs) + ", DisableSteam: " + flag(isDisableSteam) +
           ", CopyrightNotice: " + copyrightNotice + ", GameTitle: " + gameTitle;
}

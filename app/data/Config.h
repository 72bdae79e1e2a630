#pragma once
#include <string>
#include <vector>

#include "app/data/SplashContainer.h"
#include "engine/Listeners.h"
#include "engine/SystemLanguage.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

// What the build configuration gives the rest of the game: the splash entries, the languages offered and
// the edition's switches. Kept across scene loads for the whole run; the scene gives the title and the
// default copyright notice.
class Config : public KTN::PersistentSingleton<Config> {
public:
    ENGINE_TYPE(Config, KTN::PersistentSingleton<Config>)
    void Describe(engine::FieldVisitor& visitor) override;
    // Also points the debug logger's switch at EnableDebugLogging of the existing configuration.
    void OnCreated() override;

    // The instance when one exists; never creates one.
    static Config* Existing();

    const std::vector<engine::SystemLanguage>& getSystemLanguages() const { return supportedLanguages; }
    // The language names joined with " : ".
    std::string SupportedLanguagesStr() const;
    std::string ToString() const;

    std::string copyrightNotice;
    std::string gameTitle;
    bool isCollectorsEdition = false;
    bool isDisableExternalLinks = false;
    bool isDisableSDKs = false;
    bool isDisableSteam = false;
    bool EnableDebugLogging = false;
    std::vector<SplashContainer> splashScreens;
    std::vector<engine::SystemLanguage> supportedLanguages;
    // Raised once when loading the build configuration has ended; the splash scene sets its calls.
    engine::Listeners<> OnLoaded;
};

#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/data/ConfigBuildObject.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/SystemLanguage.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

class ConfigManager;
namespace engine {
class Sprite;
}

// Reads this edition's build configuration when it is created, copies it into Config, the splash
// settings and the localization asset, then raises Config's OnLoaded.
class LoadJsonConfigData : public KTN::KTNComponent {
public:
    ENGINE_TYPE(LoadJsonConfigData, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnCreated() override;

    engine::Routine ReadAndFetchSplashScreenManager();
    engine::Routine FetchJsonData();
    engine::Routine FetchSplashScreenParameters();
    engine::Routine LoadTextFromPath(std::string path);
    engine::Routine LoadSpriteFromPath(std::string path);
    engine::Routine ReadTextRoutine(std::string path);
    engine::Routine ReadByteRoutine(std::string path);
    void FetchConfig();
    static engine::SystemLanguage ConvertStringToSystemLanguage(const std::string& language);

    std::string _configFile;
    // None after a failed read.
    std::optional<ConfigBuildObject> _configBuildObject;
    std::string _textData;
    std::vector<unsigned char> _byteData;
    std::string rootPath;
    engine::Ref<engine::Sprite> _loadedSprite;
    ConfigManager* configManager = nullptr;
};

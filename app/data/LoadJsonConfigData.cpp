/*
 * Loads the edition's configuration text, maps it to a build object and spreads the values over
 * Config, the localization and the splash settings. OnCreated picks the file and starts one
 * routine that awaits the others in turn. The steps hand results on through members: _textData,
 * _byteData and _loadedSprite hold the latest load, and an empty one means failure.
 * _configBuildObject tells the later steps whether there is a configuration to apply.
 */
#include "app/data/LoadJsonConfigData.h"

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/data/Config.h"
#include "app/data/ConfigManager.h"
#include "app/data/SplashScreenParameters.h"
#include "app/localization/Localization.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/Sprite.h"
#include "engine/Texture.h"
#include "framework/StreamingAssetsHelper.h"

using engine::Debug::Log;
using engine::Debug::LogError;

namespace {
std::string ColorText(const engine::Color& c) {
    return "RGBA(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ", " +
           std::to_string(c.a) + ")";
}

std::string SplashText(const SplashContainer& s) {
    return "image: " + s.image + ", video: " + s.video + ", animated: " + (s.animated ? "True" : "False");
}
}  // namespace

void LoadJsonConfigData::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("ConfigManager", configManager);
}

void LoadJsonConfigData::OnCreated() {
    rootPath = engine::Runtime::Current().GetResources().StreamingAssetsPath().string();
    // FetchJsonData maps into this object without testing for it, so it must exist before the
    // routine starts.
    _configBuildObject.emplace();
    // A manager set through the described field wins over the shared instance.
    if (configManager == nullptr) configManager = ConfigManager::Instance();
    if (configManager == nullptr) {
        LogError("LoadJsonConfigData: no ConfigManager");
        return;
    }
    _configFile = configManager->GetConfig();
    Log("Loading config " + _configFile);
    StartRoutine(ReadAndFetchSplashScreenManager());
}

engine::Routine LoadJsonConfigData::ReadAndFetchSplashScreenManager() {
    // Must finish first: it fills Config on success and resets the build object on failure, which
    // decides the branch below.
    co_await FetchJsonData();
    if (_configBuildObject) {
        co_await FetchSplashScreenParameters();
    } else {
        LogError("SplashScreen SKIPPED");
    }
    // Raised after either branch, so listeners are called even when no configuration was read.
    // Config then still holds its earlier values, since FetchConfig runs only after a successful
    // mapping.
    Config::Instance()->OnLoaded.Invoke();
}

engine::Routine LoadJsonConfigData::FetchJsonData() {
    _textData.clear();
    const std::string path = _configFile;
    co_await LoadTextFromPath(path);
    if (_textData.empty()) {
        _configBuildObject.reset();
        Log("splash screen object null");
        co_return;
    }
    Log(_textData);
    try {
        _configBuildObject->MapJson(_textData);
    } catch (const nlohmann::json::exception& error) {
        // Text that cannot be mapped counts as no configuration: the splash goes on with the scene's values.
        LogError(std::string("json error ") + error.what());
        _configBuildObject.reset();
        co_return;
    }
    FetchConfig();
}

// Takes the path by value, so that the coroutine frame owns its copy and does not depend on the
// caller's string while suspended.
engine::Routine LoadJsonConfigData::LoadTextFromPath(std::string path) {
    co_await ReadTextRoutine(path);
    if (_textData.empty()) LogError("Text data not load from path " + path);
}

engine::Routine LoadJsonConfigData::ReadTextRoutine(std::string path) {
    // A failed read and an empty file both end as empty text, which FetchJsonData treats as no
    // configuration.
    _textData = StreamingAssetsHelper::ReadText(path).value_or(std::string());
    co_return;
}

engine::Routine LoadJsonConfigData::ReadByteRoutine(std::string path) {
    _byteData = StreamingAssetsHelper::ReadBytes(path).value_or(std::vector<unsigned char>());
    co_return;
}

engine::Routine LoadJsonConfigData::LoadSpriteFromPath(std::string path) {
    // Cleared before anything can fail, so an early return leaves an empty reference and not the
    // sprite of a previous call.
    _loadedSprite.Reset();
    _byteData.clear();
    co_await ReadByteRoutine(path);
    if (_byteData.empty()) {
        LogError("Can't load image data... : " + path);
        co_return;
    }
    auto texture = std::make_unique<engine::Texture>();
    if (!texture->LoadImage(_byteData, path)) co_return;
    texture->SetName(path);
    // The run's resources own the picture: the splash settings keep pointing at it after this scene goes.
    engine::Resources& resources = engine::Runtime::Current().GetResources();
    // Ownership moves into the resources here, so the code below uses the returned pointer and no
    // longer the local one. The texture is added before the sprite that is built on it.
    auto* loaded =
        static_cast<engine::Texture*>(resources.Add("StreamingAssets/" + path, std::move(texture)));
    // Covers the full picture: a texture of 640 by 360 gives the rectangle 0, 0, 640, 360.
    const engine::Rect whole{0.0f, 0.0f, static_cast<float>(loaded->width),
                             static_cast<float>(loaded->height)};
    auto sprite = engine::Sprite::Create(loaded, whole, {0.0f, 0.0f});
    sprite->SetName(path);
    // The "/sprite" suffix keeps this key apart from the texture's, which uses the same path.
    _loadedSprite =
        static_cast<engine::Sprite*>(resources.Add("StreamingAssets/" + path + "/sprite", std::move(sprite)));
}

void LoadJsonConfigData::FetchConfig() {
    if (!_configBuildObject) return;
    Config* config = Config::Instance();
    std::vector<engine::SystemLanguage> languages;
    for (const std::string& name : _configBuildObject->supportedLanguages) {
        const engine::SystemLanguage language = ConvertStringToSystemLanguage(name);
        // Names that match no language are dropped, so the list can be shorter than the one in the
        // file, or empty.
        if (language != engine::SystemLanguage::Unknown) languages.push_back(language);
    }
    config->supportedLanguages = languages;
    if (KTN::Localization* localization = KTN::Localization::Instance()) {
        localization->UpdateLanguageSystems(languages);
        // Counts the recognised languages, not the names in the file: two names of which one is
        // unknown leave a size of 1, and the remaining language is loaded at once.
        if (languages.size() == 1) localization->LoadLanguage(languages.front());
        Log("number of languages after removing some " +
            std::to_string(localization->supportedLanguages.size()));
    }
    // An empty notice keeps the one Config already has, whereas the flags below overwrite theirs
    // in any case.
    if (!_configBuildObject->copyrightNotice.empty())
        config->copyrightNotice = _configBuildObject->copyrightNotice;
    config->isDisableExternalLinks = _configBuildObject->isDisableExternalLinks;
    config->isDisableSDKs = _configBuildObject->isDisableSDKs;
    config->isDisableSteam = _configBuildObject->isDisableSteam;
    config->isCollectorsEdition = _configBuildObject->isCollectorsEdition;
    config->EnableDebugLogging = _configBuildObject->EnableDebugLogging;
    // A debug build's config shows the information lines on the terminal too.
    if (config->EnableDebugLogging) engine::Debug::SetVerbose(true);
}

engine::SystemLanguage LoadJsonConfigData::ConvertStringToSystemLanguage(const std::string& language) {
    // Tries the values from 0 up to, but not including, Unknown, so a language numbered above
    // Unknown would not be found. The name must match exactly, including upper and lower case.
    for (int value = 0; value < static_cast<int>(engine::SystemLanguage::Unknown); ++value) {
        const auto candidate = static_cast<engine::SystemLanguage>(value);
        if (engine::SystemLanguageName(candidate) == language) return candidate;
    }
    return engine::SystemLanguage::Unknown;
}

engine::Routine LoadJsonConfigData::FetchSplashScreenParameters() {
    // This reference is used again after the co_await below, so _configBuildObject must not be
    // reset or replaced while the routine is suspended.
    const ConfigBuildObject& file = *_configBuildObject;
    Log("backgroundType " + file.backgroundType);
    Log("backgroundSprite " + file.backgroundSprite);
    Log("backgroundColor " + ColorText(file.backgroundColor));
    Log(std::string("isTapToSkip ") + (file.isTapToSkip ? "True" : "False"));
    const size_t count = file.splashContainer ? file.splashContainer->size() : 0;
    Log("splashContainer count " + std::to_string(count));
    if (count > 0) Log("first splash " + SplashText(file.splashContainer->front()));

    SplashScreenParameters* parameters = SplashScreenParameters::Instance();
    if (parameters != nullptr) {
        // Any other text leaves the background type, colour and sprite as they were.
        if (file.backgroundType == "color") {
            parameters->backgroundType = SplashScreenParameters::eSplashScreenBackgroundType::color;
            parameters->backgroundColor = file.backgroundColor;
        } else if (file.backgroundType == "sprite") {
            parameters->backgroundType = SplashScreenParameters::eSplashScreenBackgroundType::sprite;
            const std::string path = (std::filesystem::path(rootPath) / file.backgroundSprite).string();
            co_await LoadSpriteFromPath(path);
            parameters->backgroundSprite = _loadedSprite;
        }
        parameters->canTapToSkip = file.isTapToSkip;
    }
    // An absent list keeps Config's splash screens; a list that is present but empty replaces them
    // with none.
    if (file.splashContainer) Config::Instance()->splashScreens = *file.splashContainer;
}

#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/data/SplashContainer.h"
#include "engine/Color.h"

// The build configuration file as read: one field per key, empty where the file has no such key.
struct ConfigBuildObject {
    std::string backgroundType;
    engine::Color backgroundColor{0.0f, 0.0f, 0.0f, 0.0f};
    std::string backgroundSprite;
    bool isTapToSkip = false;
    // None when the file has no "splashContainer" key.
    std::optional<std::vector<SplashContainer>> splashContainer;
    std::vector<std::string> supportedLanguages;
    std::string gameTitle;
    std::string copyrightNotice;
    bool isDisableSDKs = false;
    bool isDisableExternalLinks = false;
    bool isDisableSteam = false;
    bool isCollectorsEdition = false;
    bool EnableDebugLogging = false;

    // Maps a JSON text onto the record: only the keys the text holds overwrite their fields; keys of other
    // names are ignored. Throws nlohmann::json::exception for text that is not JSON, a top level that is
    // not an object, or a key whose value has the wrong type.
    void MapJson(std::string_view text);
};

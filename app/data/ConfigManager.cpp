/*
 * Turns the build type into the full path of one JSON file. GetConfig picks the file name that
 * belongs to the edition, and FullPath puts the streaming-assets folder and the `path` subfolder
 * in front and the extension behind. The names, the subfolder and the build type are all fields
 * that Describe hands to the visitor.
 */
#include "app/data/ConfigManager.h"

#include <filesystem>
#include <stdexcept>

#include "engine/FieldVisitor.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"

void ConfigManager::Describe(engine::FieldVisitor& visitor) {
    SettingsAssetSingleton::Describe(visitor);
    visitor.Field("androidCleanApkObbConfig", androidCleanApkObbConfig);
    visitor.Field("androidCleanFullApkConfig", androidCleanFullApkConfig);
    visitor.Field("tessaleyMacConfig", tessaleyMacConfig);
    visitor.Field("tessalyPcConfig", tessalyPcConfig);
    visitor.Field("cleanPcConfig", cleanPcConfig);
    visitor.Field("quillbyPcAndMacConfig", quillbyPcAndMacConfig);
    visitor.Field("quillbyMobileConfig", quillbyMobileConfig);
    visitor.Field("steamConfig", steamConfig);
    visitor.Field("buildType", buildType);
    visitor.Field("path", path);
}

std::string ConfigManager::GetConfig() const {
    // There is no default case, so compilers that check switches over enumerations can point out
    // an enumerator without a file.
    switch (buildType) {
        case BuildType::MOBILE_QUILLBY:
            return FullPath(quillbyMobileConfig);
        case BuildType::PC_AND_MAC_QUILLBY_AND_PENNOCK:
            return FullPath(quillbyPcAndMacConfig);
        case BuildType::CLEAN_PC:
            return FullPath(cleanPcConfig);
        case BuildType::STEAM_PC_AND_MAC:
            return FullPath(steamConfig);
        case BuildType::ANDROID_CLEAN_FULL_APK:
            return FullPath(androidCleanFullApkConfig);
        case BuildType::ANDROID_CLEAN_APK_AND_OBB:
            return FullPath(androidCleanApkObbConfig);
        case BuildType::TESSALY_PC:
            return FullPath(tessalyPcConfig);
        case BuildType::TESSALY_MAC:
            return FullPath(tessaleyMacConfig);
    }
    // Reached when buildType holds a number with no enumerator, which an enum class variable can
    // do: 9 gives "Unknown build type 9".
    throw std::out_of_range("Unknown build type " + std::to_string(static_cast<int>(buildType)));
}

std::string ConfigManager::FullPath(const std::string& config) const {
    // Needs a current runtime, which supplies the folder.
    const std::filesystem::path folder = engine::Runtime::Current().GetResources().StreamingAssetsPath();
    // With `path` "Configs" and `config` "demo" the result ends in Configs/demo.json. The names
    // must come without the extension, which is added regardless. An absolute `path` would replace
    // the folder, by the rules of the / operator.
    return (folder / path / (config + ".json")).string();
}

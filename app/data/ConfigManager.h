#pragma once
#include <string>

#include "engine/TypeInfo.h"
#include "framework/SettingsAssetSingleton.h"

// Which edition this build is, and so which build configuration file of the streaming-assets folder it
// reads (resources path "ConfigManager").
class ConfigManager : public KTN::SettingsAssetSingleton<ConfigManager> {
public:
    ENGINE_TYPE(ConfigManager, KTN::SettingsAssetSingleton<ConfigManager>)
    void Describe(engine::FieldVisitor& visitor) override;

    enum class BuildType {
        MOBILE_QUILLBY = 0,
        PC_AND_MAC_QUILLBY_AND_PENNOCK = 1,
        CLEAN_PC = 2,
        STEAM_PC_AND_MAC = 3,
        ANDROID_CLEAN_FULL_APK = 4,
        ANDROID_CLEAN_APK_AND_OBB = 5,
        TESSALY_PC = 6,
        TESSALY_MAC = 7,
    };

    // The full path of this edition's file; throws std::out_of_range "Unknown build type <n>" for a
    // build type outside the enumeration.
    std::string GetConfig() const;
    // The streaming-assets folder joined with `path`, joined with `config` + ".json".
    std::string FullPath(const std::string& config) const;

    std::string androidCleanApkObbConfig;
    std::string androidCleanFullApkConfig;
    std::string tessaleyMacConfig;
    std::string tessalyPcConfig;
    std::string cleanPcConfig;
    std::string quillbyPcAndMacConfig;
    std::string quillbyMobileConfig;
    std::string steamConfig;
    BuildType buildType = BuildType::MOBILE_QUILLBY;
    std::string path;
};

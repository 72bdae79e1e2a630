#pragma once
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/SettingsAssetSingleton.h"

namespace engine {
class AudioMixerGroup;
}

// The global tuning asset ("Parameters/GameParameters").
class GameParameters : public KTN::SettingsAssetSingleton<GameParameters> {
public:
    ENGINE_TYPE(GameParameters, KTN::SettingsAssetSingleton<GameParameters>)
    static constexpr KTN::ScriptableSingletonFolderAttribute<GameParameters> scriptableSingletonFolder{
        "Parameters"};
    void Describe(engine::FieldVisitor& visitor) override;

    // Milliseconds of game time waited before the clean-bonus check when a table is still dirty.
    int CleanTableDelay = 0;
    // Level milliseconds between the end of a shift and its result popup.
    int delayBeforeEndOfShiftPopup = 0;
    // The mixer group of the world map's ambience and of the ambience that follows the camera.
    engine::Ref<engine::AudioMixerGroup> worldMapAmbienceAMG;
};

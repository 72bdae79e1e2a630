#pragma once
#include "engine/TypeInfo.h"
#include "framework/SettingsAssetSingleton.h"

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
};

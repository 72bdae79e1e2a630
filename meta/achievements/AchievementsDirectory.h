#pragma once
#include <vector>

#include "engine/TypeInfo.h"
#include "framework/SettingsAssetSingleton.h"

namespace Achievements {

class AchievementDefinition;

// Every achievement of the game, in the order the tracker and the book use.
class AchievementsDirectory : public KTN::SettingsAssetSingleton<AchievementsDirectory> {
public:
    ENGINE_TYPE(AchievementsDirectory, KTN::SettingsAssetSingleton<AchievementsDirectory>)
    void Describe(engine::FieldVisitor& visitor) override;
    static constexpr KTN::ScriptableSingletonFolderAttribute<AchievementsDirectory> scriptableSingletonFolder{
        "Parameters"};

    std::vector<AchievementDefinition*> achievementsDefinitions;
};

}  // namespace Achievements

/*
 * Adds the list of achievement definitions to the fields that the settings singleton base
 * describes to the visitor.
 */
#include "meta/AchievementsDirectory.h"

#include "engine/FieldVisitor.h"
#include "meta/AchievementDefinition.h"

namespace Achievements {

void AchievementsDirectory::Describe(engine::FieldVisitor& visitor) {
    SettingsAssetSingleton::Describe(visitor);
    visitor.Field("achievementsDefinitions", achievementsDefinitions);
}

}  // namespace Achievements

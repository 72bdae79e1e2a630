/*
 * Passes the directory's serialized list to the visitor, after the settings base class has
 * described its own fields.
 */
#include "meta/achievements/AchievementsDirectory.h"

#include "engine/FieldVisitor.h"
#include "meta/achievements/AchievementDefinition.h"

namespace Achievements {

void AchievementsDirectory::Describe(engine::FieldVisitor& visitor) {
    SettingsAssetSingleton::Describe(visitor);
    visitor.Field("achievementsDefinitions", achievementsDefinitions);
}

}  // namespace Achievements

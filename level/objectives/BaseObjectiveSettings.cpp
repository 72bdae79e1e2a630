/*
 * Fetches a level's objective settings asset and logs a mismatch of its type for the
 * LevelObjectiveSettings template, so the header can do with forward declarations of the level
 * balancing and needs no logging.
 */
#include "level/objectives/BaseObjectiveSettings.h"

#include <string>

#include "app/data/LevelBalancing.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

void BaseObjectiveSettings::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("DescriptionSprite", DescriptionSprite);
    visitor.Field("ObjectiveSteps", ObjectiveSteps);
}

engine::Asset* ObjectiveSettingsLookup::Of(const LevelBalancing* level) {
    return level ? level->ObjectiveSettings : nullptr;
}

// The level is dereferenced unchecked: the template gets here only with an asset, which Of returns
// only for a level.
void ObjectiveSettingsLookup::WrongKind(const LevelBalancing* level, const engine::Asset& found,
                                        std::string_view wanted) {
    engine::Debug::LogError("The level balancing '" + level->GetName() + "' names '" + found.GetName() +
                            "' (" + found.TypeName() +
                            ") as its objective settings, where its objective reads " + std::string(wanted) +
                            "; the objective's defaults are used");
}

/*
 * Passes the fields of each settings type to a FieldVisitor, base class first, so a derived type
 * also exposes what its parent holds.
 */
#include "level/objectives/CountingObjectiveSettings.h"

#include "engine/FieldVisitor.h"
#include "minigames/core/MiniGame.h"
#include "stations/Product.h"

void ServeObjectiveSettings::Describe(engine::FieldVisitor& visitor) {
    BaseObjectiveSettings::Describe(visitor);
    visitor.Field("product", product);
    visitor.Field("ServesCount", ServesCount);
}

void ServeInARowObjectiveSettings::Describe(engine::FieldVisitor& visitor) {
    // Goes through ServeObjectiveSettings and not straight to the root settings, so product and
    // ServesCount are visited before the chain length.
    ServeObjectiveSettings::Describe(visitor);
    visitor.Field("ServiceChainLength", ServiceChainLength);
}

void CreateCocktailsObjectiveSettings::Describe(engine::FieldVisitor& visitor) {
    BaseObjectiveSettings::Describe(visitor);
    visitor.Field("creationsCount", creationsCount);
    visitor.Field("coctailTypes", coctailTypes);
}

void PlayMinigameObjectiveSettings::Describe(engine::FieldVisitor& visitor) {
    BaseObjectiveSettings::Describe(visitor);
    visitor.Field("PlaysCount", PlaysCount);
    visitor.Field("TargetMinigame", TargetMinigame);
}

/*
 * Gives the visitor the base asset's fields, then the tuning values, each under a name string
 * equal to its member's name.
 */
#include "app/GameParameters.h"

#include "engine/AudioMixer.h"
#include "engine/FieldVisitor.h"

void GameParameters::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("CleanTableDelay", CleanTableDelay);
    visitor.Field("delayBeforeEndOfShiftPopup", delayBeforeEndOfShiftPopup);
    visitor.Field("worldMapAmbienceAMG", worldMapAmbienceAMG);
}

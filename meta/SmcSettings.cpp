/*
 * Hands the settings' tier list to the visitor after the base's own fields.
 */
#include "meta/SmcSettings.h"

#include "engine/FieldVisitor.h"

void SmcSettings::Describe(engine::FieldVisitor& visitor) {
    SettingsAssetSingleton::Describe(visitor);
    visitor.Field("SmcTiers", SmcTiers);
}

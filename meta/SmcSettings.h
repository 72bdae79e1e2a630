/*
 * Keeps the likes tiers by value in one settings asset, so pointers to them hold only while the
 * vector is not resized.
 */
#pragma once
#include <vector>

#include "engine/TypeInfo.h"
#include "framework/SettingsAssetSingleton.h"
#include "meta/SmcTier.h"

// The likes settings: the tiers, lowest first.
class SmcSettings : public KTN::SettingsAssetSingleton<SmcSettings> {
public:
    ENGINE_TYPE(SmcSettings, KTN::SettingsAssetSingleton<SmcSettings>)
    void Describe(engine::FieldVisitor& visitor) override;

    std::vector<SmcTier> SmcTiers;
};

#pragma once
#include <functional>
#include <vector>

#include "engine/TypeInfo.h"
#include "framework/SettingsAssetSingleton.h"

class Location;

// The list of locations and their levels; index 0 is the world map.
class LevelsManifest : public KTN::SettingsAssetSingleton<LevelsManifest> {
public:
    ENGINE_TYPE(LevelsManifest, KTN::SettingsAssetSingleton<LevelsManifest>)
    void Describe(engine::FieldVisitor& visitor) override;

    // The locations in manifest order; all of them without a predicate, else those it accepts.
    std::vector<Location*> GetLocations(const std::function<bool(Location*)>& predicate) const;

    std::vector<Location*> locations;
};

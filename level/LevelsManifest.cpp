#include "level/LevelsManifest.h"

#include "engine/FieldVisitor.h"
#include "level/Location.h"

void LevelsManifest::Describe(engine::FieldVisitor& visitor) {
    SettingsAssetSingleton::Describe(visitor);
    visitor.Field("locations", locations);
}

std::vector<Location*> LevelsManifest::GetLocations(const std::function<bool(Location*)>& predicate) const {
    if (!predicate) return locations;
    std::vector<Location*> matching;
    for (Location* location : locations)
        if (predicate(location)) matching.push_back(location);
    return matching;
}

#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/data/ScenePath.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "framework/SettingsAssetSingleton.h"
#include "level/SanityCheckResult.h"

class LevelBalancing;
class Location;

// The list of locations in their fixed order; location 0 is the world map. Every start of a level, of a
// location and the way back to the world map go through it. Class-wide operations act on the manifest
// asset ("LevelsManifest") and do nothing without it.
class LevelsManifest : public KTN::SettingsAssetSingleton<LevelsManifest> {
public:
    ENGINE_TYPE(LevelsManifest, KTN::SettingsAssetSingleton<LevelsManifest>)
#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<LevelsManifest>& r);
#endif
    void Describe(engine::FieldVisitor& visitor) override;

    using ErrorReporterDelegate = ::ErrorReporterDelegate;
    using UsedBalancing = std::vector<std::pair<LevelBalancing*, std::vector<Location*>>>;

    // Cleared whenever a level is started (class-wide).
    static LevelBalancing*& currentCineBalancing();
    // Which locations use each balancing, built by the sanity check in order of first use (class-wide).
    static UsedBalancing& usedBalancing();

    // The one entry point of every level start: stops a running shift, then starts the level in the
    // location that lists it (the last one in manifest order). A balancing in no location starts nothing.
    static void StartLevel(LevelBalancing* balancing, bool skipCinematic);
    // Stops the current level, then starts the location alone.
    static void StartLocation(Location* location);
    static void StartLocation(std::string_view locationName);
    // Starts locations[index]; nothing for an index out of range.
    static void StartLocation(int index);
    static void LoadWorldMap() {
        StartLocation(0);
    }
    static void LoadFirstLocation();
    static void GotoLocation(Location* location) {
        StartLocation(location);
    }
    static void GotoLevel(LevelBalancing* balancing) {
        StartLevel(balancing, false);
    }

    // Every location when the predicate is none, else the matching ones in order.
    static std::vector<Location*> GetLocations(const std::function<bool(Location*)>& predicate = {});
    static Location* GetLocationByName(std::string_view locationName);
    // Searches the locations from the last to the first and the levels of each from the first: the index
    // of the level whose balancing is the given one, with its location; -1 and none when not found.
    static int GetLocationAndBalancingIndex(const LevelBalancing* balancing, Location*& location);
    // The last alive location with a level composition of the balancing, walking every location in order;
    // none when no location lists it (LevelBalancing::location's walk).
    static Location* LastLocationListing(const LevelBalancing& balancing);
    static LevelBalancing* GetLevelByName(std::string_view levelName);
    // Unlocks the first location gated by the balancing that is not unlocked yet ("Location_unlocked" +
    // its index stored as 1, `locationUnlocked` raised) and returns it; none when none is left.
    static Location* UnlockLocation(const LevelBalancing* balancingUnlockBefore);
    // Unloads every loaded scene not named "Start", from the last to the first.
    static void LeaveLevel();

    static SanityCheckResult SanityCheck(const ErrorReporterDelegate& report);
    SanityCheckResult SanityCheckInstance(const ErrorReporterDelegate& report);

    ScenePath splashScreen;
    ScenePath startScene;
    Location* firstLocation = nullptr;
    std::vector<Location*> locations;
    std::vector<ScenePath> sideLocations;
};

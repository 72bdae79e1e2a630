#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "app/data/Composition.h"
#include "engine/Asset.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "level/LevelComposition.h"
#include "level/SanityCheckResult.h"

class LevelBalancing;
namespace KTN {
class Music;
}

// A location: its common scenes, its levels in play order, its music, icon and shop identifier, and the
// level whose completion unlocks it.
class Location : public engine::Asset {
public:
    ENGINE_TYPE(Location, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    bool HasLevels() const { return !levels.empty(); }
    int LevelCount() const { return static_cast<int>(levels.size()); }
    // The location last started by a location routine (class-wide).
    static Location* GetCurrentLocation();
    // The location whose routine is loading its scenes now; none between loads.
    static Location* Loading();

    // Loads the location alone (the world map): `startingLocationLoad`, its common scenes, then
    // `requestCloseLoadingScreen`.
    engine::Routine StartLocation();
    // Loads a level of the location and announces it with `levelLoaded`, `locationLayoutModified` and
    // `levelReady`; an index out of range writes an error line and loads nothing.
    engine::Routine StartLevel(int index);

    // Inserts a new level entry (empty, or with the balancing) at the index, or at the end when the index
    // is out of range. Editing operations.
    void AddLevel(int listIndex);
    void AddLevel(LevelBalancing* newBalancing, int listIndex);
    // The common scenes and every level's extra, intro and outro scenes; empty without levels or
    // common scenes.
    Composition GetAllScenes() const;
    // The index of the first level whose Name is `compName`, or -1.
    int GetCompositionIndexByName(std::string_view compName) const;
    SanityCheckResult SanityCheck(const ErrorReporterDelegate& report) const;

    std::string displayName;
    KTN::Music* locationMusic = nullptr;
    // The icon shown when the location is unlocked.
    engine::Object* locationIcon = nullptr;
    std::string shopUpgradeId;
    Composition commonScenes;
    std::vector<LevelComposition> levels;
    bool isGameplayLocation = true;
    bool enforceScreenRatio = true;
    LevelBalancing* unlockBeforeBalancing = nullptr;
};

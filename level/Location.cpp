/*
 * Loads a location, alone or with one of its levels, in routines that wait for the scenes and
 * announce the stages through the game events. Both routines record the location as current and
 * hold a LoadingMark, so Loading() answers with it until the routine's frame is gone. They keep
 * the scene list and the label in locals of the frame, because both are used across a suspension.
 * The remaining methods edit the level list, merge its scenes and check it for the manifest's
 * sanity check.
 */
#include "level/Location.h"

#include <glm/vec3.hpp>
#include <memory>

#include "app/data/LevelBalancing.h"
#include "app/data/SceneExtensions.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Music.h"
#include "level/LevelVisibility.h"
#include "story/cinematics/CineDirectorController.h"

namespace {
// currentLocation keeps its value after a load has ended, while `loading` is cleared by
// LoadingMark.
struct LocationState {
    engine::Ref<Location> currentLocation;
    engine::Ref<Location> loading;
};

// Marks a location as loading for as long as its routine's frame lives: to its end, or to its stop.
struct LoadingMark {
    explicit LoadingMark(Location* location) : location(location) {
        engine::RuntimeLocal<LocationState>::Get().loading = location;
    }
    ~LoadingMark() {
        // Clears the mark only if it is still this location's: when B starts loading before A's
        // frame is destroyed, the end of A must leave B marked. TryGet allows for the state being
        // gone by then.
        if (auto* state = engine::RuntimeLocal<LocationState>::TryGet();
            state && state->loading.Raw() == location)
            state->loading.Reset();
    }
    // A copy would clear the mark when the first of the two is destroyed, while the load still
    // runs.
    LoadingMark(const LoadingMark&) = delete;
    LoadingMark& operator=(const LoadingMark&) = delete;
    const Location* location;
};
}  // namespace

void Location::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("displayName", displayName);
    visitor.Field("locationMusic", locationMusic);
    visitor.Field("locationIcon", locationIcon);
    visitor.Field("shopUpgradeId", shopUpgradeId);
    visitor.Field("commonScenes", commonScenes);
    visitor.Field("levels", levels);
    visitor.Field("isGameplayLocation", isGameplayLocation);
    visitor.Field("enforceScreenRatio", enforceScreenRatio);
    visitor.Field("unlockBeforeBalancing", unlockBeforeBalancing);
}

Location* Location::GetCurrentLocation() {
    return engine::RuntimeLocal<LocationState>::Get().currentLocation.Get();
}

Location* Location::Loading() {
    return engine::RuntimeLocal<LocationState>::Get().loading.Get();
}

engine::Routine Location::StartLocation() {
    const LoadingMark mark(this);
    engine::RuntimeLocal<LocationState>::Get().currentLocation = this;
    KTN::GameEventSystem::Events().startingLocationLoad.Invoke(this);
    // A copy in the frame, so an edit of commonScenes during the load does not change the list
    // being loaded.
    const Composition scenes = commonScenes;
    // A named argument, as nested routines take (engine/Routine.h).
    const std::string label = GetName();
    co_await scenes.Load(label);
    KTN::GameEventSystem::Events().requestCloseLoadingScreen.Invoke();
}

engine::Routine Location::StartLevel(int index) {
    // Checked before the mark and the current location are set, so a bad index leaves both as they
    // were. With three levels, 0 to 2 pass.
    if (index < 0 || index >= LevelCount()) {
        engine::Debug::LogError("Level index out of range for location " + GetName() + "(" +
                                std::to_string(index) + "/" + std::to_string(LevelCount()) + ")");
        co_return;
    }
    const LoadingMark mark(this);
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    engine::RuntimeLocal<LocationState>::Get().currentLocation = this;
    // Points into `levels` and is used until the last event, so the list must not change while
    // this routine runs; AddLevel replaces its storage.
    LevelComposition* level = &levels[index];
    const Composition scenes =
        level->GetScenesComposition(commonScenes, CineDirectorController::GetCinematicToPlayAtStart());
    const std::string label = level->Name();
    co_await scenes.Load(label);
    co_await engine::WaitForFixedStep{};
    // An empty composition has no first path to take, and the scene can be looked up only once the
    // load above is done.
    if (!scenes.IsEmpty()) {
        engine::Scene* first =
            engine::Runtime::Current().Scenes().GetSceneByPath(scenes.scenePaths.front().path);
        KTN::SceneExtensions::MoveRootObjectsTo(first, glm::vec3(0.0f));
    }
    LevelVisibility::ApplyAllVisibilitiesFor(level->balancing);
    co_await engine::WaitForFixedStep{};
    // Raised after the visibilities are applied, and in this order: a levelReady listener can
    // count on levelLoaded having been invoked for the same level.
    events.levelLoaded.Invoke(level);
    events.locationLayoutModified.Invoke();
    events.levelReady.Invoke(level);
}

void Location::AddLevel(int listIndex) {
    AddLevel(nullptr, listIndex);
}

// With three levels, index 1 puts the entry second and moves the later ones back, while 3 or -1
// appends it. The list is built as a copy and moved in, so earlier pointers into `levels` become
// invalid.
void Location::AddLevel(LevelBalancing* newBalancing, int listIndex) {
    LevelComposition entry;
    entry.balancing = newBalancing;
    std::vector<LevelComposition> longer = levels;
    const bool inRange = listIndex >= 0 && listIndex < static_cast<int>(longer.size());
    longer.insert(inRange ? longer.begin() + listIndex : longer.end(), std::move(entry));
    levels = std::move(longer);
}

Composition Location::GetAllScenes() const {
    if (levels.empty() || commonScenes.IsEmpty()) return {};
    Composition all = commonScenes;
    // Scenes are added level by level in list order, behind the common ones.
    for (const LevelComposition& level : levels)
        all = all + level.extraScenes + level.intro.levels + level.intro.characters + level.outro.levels +
              level.outro.characters;
    return all;
}

int Location::GetCompositionIndexByName(std::string_view compName) const {
    for (size_t i = 0; i < levels.size(); ++i)
        if (levels[i].Name() == compName) return static_cast<int>(i);
    return -1;
}

SanityCheckResult Location::SanityCheck(const ErrorReporterDelegate& report) const {
    // A location not meant for gameplay, such as one that is only a map, passes even without
    // levels.
    if (!isGameplayLocation) return SanityCheckResult::Ok;
    if (levels.empty()) {
        ReportSanity(report, "Location {0} has no levels", {GetName()});
        return SanityCheckResult::Error;
    }
    SanityCheckResult result = SanityCheckResult::Ok;
    // Does not stop at the first gap, so each level without a balancing gets its own line. Levels
    // are numbered from 0: the second is reported as "Level 1".
    for (size_t i = 0; i < levels.size(); ++i) {
        if (levels[i].balancing) continue;
        ReportSanity(report, "Level {0} of location {1} has no balancing", {std::to_string(i), GetName()});
        result = SanityCheckResult::Error;
    }
    return result;
}

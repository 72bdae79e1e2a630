/*
 * Turns a balancing, a name or an index into a Location and hands it to GameStartHook to be
 * started. The static lookups go through GetLocations, which gives a copy of the manifest's list,
 * or an empty list without a manifest, so their loops need no check of their own. Starting a level
 * or a location first stops what LevelScheduler runs. The sanity check walks the same list and
 * fills usedBalancing, which lives in runtime-local state beside currentCineBalancing and not in
 * the asset. Unlocks are kept in the player data by list position.
 */
#include "level/LevelsManifest.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>

#include "app/data/GameStartHook.h"
#include "app/data/LevelBalancing.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/MethodBinding.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "engine/SceneManager.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "framework/debug/CheatFunction.h"
#include "level/LevelScheduler.h"
#include "level/Location.h"

namespace {
struct LevelsManifestState {
    LevelBalancing* currentCineBalancing = nullptr;
    LevelsManifest::UsedBalancing usedBalancing;
};

LevelsManifestState& State() {
    return engine::RuntimeLocal<LevelsManifestState>::Get();
}

// Index 3 gives "Location_unlocked3". The key holds the position and not the name, so reordering
// the manifest's locations hands stored unlocks to other locations.
std::string UnlockKey(size_t index) {
    return "Location_unlocked" + std::to_string(index);
}
}  // namespace

// With a reporter, format and values are passed on separately and unformatted; without one they
// are joined here and logged as an error. "{0} is used in {1} levels" with "A" and "2" logs "A is
// used in 2 levels". Each placeholder needs a value at its index, since fmt throws on a missing
// one.
void ReportSanity(const ErrorReporterDelegate& report, const std::string& format,
                  const std::vector<std::string>& values) {
    if (report) {
        report(format, values);
        return;
    }
    // The number of values is known only at run time, so the arguments are gathered in a dynamic
    // store.
    fmt::dynamic_format_arg_store<fmt::format_context> args;
    for (const std::string& value : values) args.push_back(value);
    engine::Debug::LogError(fmt::vformat(format, args));
}

void LevelsManifest::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("splashScreen", splashScreen);
    visitor.Field("startScene", startScene);
    visitor.Field("firstLocation", firstLocation);
    visitor.Field("locations", locations);
    visitor.Field("sideLocations", sideLocations);
}

LevelBalancing*& LevelsManifest::currentCineBalancing() {
    return State().currentCineBalancing;
}

LevelsManifest::UsedBalancing& LevelsManifest::usedBalancing() {
    return State().usedBalancing;
}

// The clearing and the stop come before the lookup, so they also happen for a balancing that no
// location lists; `location` then stays null and the hook is not called.
void LevelsManifest::StartLevel(LevelBalancing* balancing, bool /*skipCinematic*/) {
    currentCineBalancing() = nullptr;
    if (LevelScheduler* scheduler = LevelScheduler::Instance()) scheduler->Stop();
    Location* location = nullptr;
    const int index = GetLocationAndBalancingIndex(balancing, location);
    if (location) GameStartHook::Installed().StartLevel(location, index);
}

void LevelsManifest::StartLocation(Location* location) {
    LevelScheduler::StopCurrentLevel();
    GameStartHook::Installed().StartLocation(location);
}

// The running level is stopped only by the overload called here, so an unknown name leaves it
// running.
void LevelsManifest::StartLocation(std::string_view locationName) {
    if (Location* location = GetLocationByName(locationName)) StartLocation(location);
}

void LevelsManifest::StartLocation(int index) {
    LevelsManifest* manifest = Instance();
    if (!manifest || index < 0 || index >= static_cast<int>(manifest->locations.size())) return;
    StartLocation(manifest->locations[index]);
}

void LevelsManifest::LoadFirstLocation() {
    if (LevelsManifest* manifest = Instance()) StartLocation(manifest->firstLocation);
}

// Null entries of the list are not filtered out: they are part of the plain copy and are passed to
// the predicate, so predicates and callers must test for null.
std::vector<Location*> LevelsManifest::GetLocations(const std::function<bool(Location*)>& predicate) {
    LevelsManifest* manifest = Instance();
    if (!manifest) return {};
    if (!predicate) return manifest->locations;
    std::vector<Location*> matching;
    for (Location* location : manifest->locations)
        if (predicate(location)) matching.push_back(location);
    return matching;
}

// The walk goes on after a match and a later one overwrites it: a balancing listed by locations 1
// and 4 gives 4.
Location* LevelsManifest::LastLocationListing(const LevelBalancing& balancing) {
    Location* listing = nullptr;
    for (Location* candidate : GetLocations()) {
        if (!engine::IsAlive(candidate)) continue;
        const std::vector<LevelComposition>& levels = candidate->levels;
        if (std::any_of(levels.begin(), levels.end(),
                        [&](const LevelComposition& l) { return l.balancing == &balancing; }))
            listing = candidate;
    }
    return listing;
}

Location* LevelsManifest::GetLocationByName(std::string_view locationName) {
    for (Location* location : GetLocations())
        if (location && location->GetName() == locationName) return location;
    return nullptr;
}

// For a balancing in location 1 at level 0 and in location 4 at levels 2 and 5, this gives
// location 4 and index 2.
int LevelsManifest::GetLocationAndBalancingIndex(const LevelBalancing* balancing, Location*& location) {
    location = nullptr;
    // Both iterators must come from one vector, and each GetLocations call returns a new one, so
    // the copy is kept.
    const std::vector<Location*> all = GetLocations();
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        if (!*it) continue;
        const std::vector<LevelComposition>& levels = (*it)->levels;
        for (size_t i = 0; i < levels.size(); ++i) {
            // The second test keeps a null balancing from matching a level entry whose balancing
            // is not set.
            if (levels[i].balancing == balancing && balancing) {
                location = *it;
                return static_cast<int>(i);
            }
        }
    }
    return -1;
}

// Walks forward and returns the first match, unlike the balancing search above, which prefers the
// last location.
LevelBalancing* LevelsManifest::GetLevelByName(std::string_view levelName) {
    for (Location* location : GetLocations()) {
        if (!location) continue;
        for (const LevelComposition& level : location->levels)
            if (level.balancing && level.balancing->GetName() == levelName) return level.balancing;
    }
    return nullptr;
}

// Unlocks at most one location per call. If locations 2 and 5 share the gate, the first call
// returns 2, the next 5, and a third null.
Location* LevelsManifest::UnlockLocation(const LevelBalancing* balancingUnlockBefore) {
    const std::vector<Location*> all = GetLocations();
    for (size_t i = 0; i < all.size(); ++i) {
        Location* location = all[i];
        // Locations without a gate are passed over, so a null argument unlocks nothing.
        if (!location || !location->unlockBeforeBalancing ||
            location->unlockBeforeBalancing != balancingUnlockBefore)
            continue;
        if (KTN::PlayerData::LoadInt(UnlockKey(i), 0) != 0) continue;
        // Stored before the event is raised, so a listener that reads the key already finds 1.
        KTN::PlayerData::SaveInt(UnlockKey(i), 1);
        KTN::GameEventSystem::Events().locationUnlocked.Invoke();
        return location;
    }
    return nullptr;
}

void LevelsManifest::LeaveLevel() {
    engine::SceneManager& scenes = engine::Runtime::Current().Scenes();
    // Counting down keeps the indexes still to be visited valid if an unload takes a scene out of
    // the list.
    for (int i = scenes.SceneCount() - 1; i >= 0; --i) {
        engine::Scene* scene = scenes.GetSceneAt(i);
        if (scene && scene->name != "Start") scenes.UnloadSceneAsync(scene);
    }
}

SanityCheckResult LevelsManifest::SanityCheck(const ErrorReporterDelegate& report) {
    LevelsManifest* manifest = Instance();
    if (!manifest) {
        ReportSanity(report, "No LevelsManifest instance.", {});
        return SanityCheckResult::Error;
    }
    return manifest->SanityCheckInstance(report);
}

SanityCheckResult LevelsManifest::SanityCheckInstance(const ErrorReporterDelegate& report) {
    if (locations.empty()) {
        ReportSanity(report, "LevelsManifest has no locations", {});
        return SanityCheckResult::Error;
    }
    UsedBalancing& used = usedBalancing();
    used.clear();
    SanityCheckResult result = SanityCheckResult::Ok;
    // Keeps the most severe result seen so far; this relies on worse results comparing greater.
    auto worst = [&result](SanityCheckResult r) { result = std::max(result, r); };
    // The decrement sits in the condition because size_t cannot go below zero: three locations
    // give 2, 1, 0 and then the loop ends.
    for (size_t i = locations.size(); i-- > 0;) {
        const Location* location = locations[i];
        if (!location) {
            ReportSanity(report, "Location {0} in LevelsManifest is null", {std::to_string(i)});
            worst(SanityCheckResult::Error);
            continue;
        }
        for (const LevelComposition& level : location->levels) {
            if (!level.balancing) continue;
            auto entry =
                std::find_if(used.begin(), used.end(), [&](auto& e) { return e.first == level.balancing; });
            if (entry == used.end()) entry = used.insert(used.end(), {level.balancing, {}});
            // One push per level entry, so a location that lists the balancing twice appears twice
            // and is reported as sharing it.
            entry->second.push_back(const_cast<Location*>(location));
        }
        worst(location->SanityCheck(report));
    }
    for (const auto& [balancing, users] : used) {
        // An entry is created together with its first user, so any size other than 1 means the
        // balancing is shared.
        if (users.size() == 1) continue;
        ReportSanity(report, "balancing {0} is used in {1} levels:",
                     {balancing->GetName(), std::to_string(users.size())});
        // Users were collected from the last location to the first; walking them backwards prints
        // them in manifest order.
        for (auto it = users.rbegin(); it != users.rend(); ++it)
            ReportSanity(report, " - {0}", {(*it)->GetName()});
        worst(SanityCheckResult::Error);
    }
    return result;
}

#if GAME_DEVELOPMENT
void LevelsManifest::Reflect(engine::Reflection<LevelsManifest>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("GotoLocation", &LevelsManifest::GotoLocation, {"location"}),
                     KTN::CheatCategory::Global));
    r.Add(KTN::Cheat(engine::StaticMethod("GotoLevel", &LevelsManifest::GotoLevel, {"balancing"}),
                     KTN::CheatCategory::Global));
}
#endif

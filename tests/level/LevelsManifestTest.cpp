/*
 * Covers how locations and levels are looked up, started, unlocked, turned into lists of scenes
 * and checked for faults. The tests append locations made in code to the fixture's manifest, call
 * the static functions of LevelsManifest, and judge the outcome by recorded events, saved player
 * data and loaded scenes. Loading takes several frames, so the tests that start something step the
 * runtime until the expected events have been heard.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "LevelTestFixture.h"
#include "TestSupport.h"
#include "app/shell/GameStart.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/Transform.h"
#include "framework/PlayerData.h"
#include "level/LevelVisibility.h"

namespace {

class Manifest : public LevelFixture {
protected:
    // A location made in code and appended to the manifest.
    Location* AddLocation(const std::string& name, std::vector<LevelBalancing*> levels,
                          bool gameplay = true) {
        // The resource store takes ownership of the location through the unique_ptr; the manifest
        // is then given a plain pointer to the same object.
        auto* location = static_cast<Location*>(
            runtime->GetResources().Add("Locations/" + name, std::make_unique<Location>()));
        // With -1 the levels keep the order of the list: {Level(1), Level(0)} leaves Level(0) at
        // index 1, which the lookup test relies on.
        for (LevelBalancing* level : levels) location->AddLevel(level, -1);
        location->isGameplayLocation = gameplay;
        // Order in the manifest carries meaning: the index is part of the saved unlock key, and a
        // later location wins when a balancing is listed twice. The fixture already has two
        // locations, so the first one added here gets index 2.
        LevelsManifest::Instance()->locations.push_back(location);
        return location;
    }
    static Composition Scenes(std::vector<std::string> paths) {
        Composition composition;
        for (auto& path : paths) composition.scenePaths.push_back({path});
        return composition;
    }
    static std::vector<std::string> Paths(const Composition& composition) {
        std::vector<std::string> paths;
        for (const ScenePath& scene : composition.scenePaths) paths.push_back(scene.path);
        return paths;
    }
};

}  // namespace

TEST_F(Manifest, BalancingListedInTwoLocationsStartsInTheLaterOne) {
    // Level(0) is first in the lobby but second here, so the index alone already tells which of
    // the two locations was found.
    Location* later = AddLocation("Bar", {Level(1), Level(0)});
    Location* found = nullptr;
    EXPECT_EQ(LevelsManifest::GetLocationAndBalancingIndex(Level(0), found), 1);
    EXPECT_EQ(found, later);
    EXPECT_EQ(Level(0)->location(), later);
    LevelsManifest::StartLevel(Level(0), false);
    EXPECT_EQ(GameStart::Instance()->locationToStart.Get(), later);
    EXPECT_EQ(GameStart::Instance()->startLevelIndex, 1);

    LevelBalancing unlisted;
    EXPECT_EQ(LevelsManifest::GetLocationAndBalancingIndex(&unlisted, found), -1);
    // The output pointer held the later location from the call above, so a failed lookup must
    // clear it and not just return -1.
    EXPECT_EQ(found, nullptr);
    EXPECT_EQ(unlisted.location(), nullptr);
}

TEST_F(Manifest, StartLocationStopsARunningLevelFirst) {
    StartShift(nullptr);
    // The shift gets two frames to get going, so that StartLocation meets a level that is really
    // running.
    runtime->StepFrames(2, 0.1f);
    // Recording starts after the shift is under way, which keeps its own start-up events out of
    // the list compared below.
    Record({{"requestOpenLoadingScreen", &Events().requestOpenLoadingScreen},
            {"onClearLevel", &Events().onClearLevel},
            {"levelLeft", &Events().levelLeft}});
    Record("startingLocationLoad", Events().startingLocationLoad);
    LevelsManifest::StartLocation(0);
    ASSERT_TRUE(StepUntil([this] { return Count("startingLocationLoad") == 1; }));
    // The loading screen is requested twice: once before the running level is cleared and left,
    // and again before the new location begins to load.
    EXPECT_EQ(Names(), (std::vector<std::string>{"requestOpenLoadingScreen", "onClearLevel", "levelLeft",
                                                 "requestOpenLoadingScreen", "startingLocationLoad"}));
    EXPECT_EQ(Location::GetCurrentLocation(), LevelsManifest::Instance()->locations[0]);
    // Index 7 lies past the end of the manifest and the name matches no location. Both calls
    // return without an error, and the count stays at the two requests from before.
    LevelsManifest::StartLocation(7);
    LevelsManifest::StartLocation("Nowhere");
    EXPECT_EQ(Count("requestOpenLoadingScreen"), 2) << "unknown locations start nothing";
}

TEST_F(Manifest, UnlockLocationUnlocksEachGatedLocationOnce) {
    AddLocation("Bar", {Level(1)});     // index 2, already unlocked
    AddLocation("Office", {Level(1)});  // index 3
    // Both new locations wait for the same balancing, so one call has two candidates and must pass
    // over the one whose saved flag is already set.
    LevelsManifest::Instance()->locations[2]->unlockBeforeBalancing = Level(0);
    LevelsManifest::Instance()->locations[3]->unlockBeforeBalancing = Level(0);
    // The saved flag is keyed by the location's index in the manifest, here 2, and not by its
    // name.
    KTN::PlayerData::SaveInt("Location_unlocked2", 1);
    Record({{"locationUnlocked", &Events().locationUnlocked}});

    // The return value is the location newly unlocked by this call. Index 2 is skipped because its
    // flag is 1, so index 3 is returned, saved and announced with one event.
    EXPECT_EQ(LevelsManifest::UnlockLocation(Level(0)), LevelsManifest::Instance()->locations[3]);
    EXPECT_EQ(KTN::PlayerData::LoadInt("Location_unlocked3", 0), 1);
    EXPECT_EQ(Count("locationUnlocked"), 1);
    // The first call has saved the flag of index 3, so a repeat finds nothing left to unlock,
    // returns null and raises no event.
    EXPECT_EQ(LevelsManifest::UnlockLocation(Level(0)), nullptr);
    EXPECT_EQ(LevelsManifest::UnlockLocation(Level(1)), nullptr);
    EXPECT_EQ(Count("locationUnlocked"), 1);
}

TEST_F(Manifest, SceneCompositionOfALevel) {
    LevelComposition level;
    level.extraScenes = Scenes({"Extra"});
    level.intro.levels = Scenes({"IntroLevel"});
    level.intro.characters = Scenes({"IntroCharacters"});
    // Taken out of the common scenes by path. The result is then built in a fixed order: remaining
    // common scenes, extra scenes, intro levels, intro characters.
    level.removeScenes = Scenes({"Common2"});
    const Composition common = Scenes({"Common1", "Common2"});
    struct Case {
        eCinematicToPlay cinematic;
        bool skipIntro;
        std::vector<std::string> scenes;
    };
    // The intro scenes join only when the intro is asked for and not skipped; in the other two
    // rows the list ends after the extra scene.
    for (const Case& c :
         {Case{eCinematicToPlay::intro, false, {"Common1", "Extra", "IntroLevel", "IntroCharacters"}},
          Case{eCinematicToPlay::intro, true, {"Common1", "Extra"}},
          Case{eCinematicToPlay::none, false, {"Common1", "Extra"}}}) {
        // The skip flag is static on LevelScheduler and outlives this loop, so it is put back to
        // false afterwards for whatever runs next.
        LevelScheduler::skipIntro(c.skipIntro);
        EXPECT_EQ(Paths(level.GetScenesComposition(common, c.cinematic)), c.scenes);
    }
    LevelScheduler::skipIntro(false);
    // A request for the outro gives no list of scenes; it ends in an error whose text names
    // cineToPlay.
    EXPECT_NE(
        MessageOf([&] { level.GetScenesComposition(common, eCinematicToPlay::outro); }).find("cineToPlay"),
        std::string::npos);
    // Nothing but scenes was set on this composition, and its name comes out as the text "null",
    // not as an empty string.
    EXPECT_EQ(level.Name(), "null");
    EXPECT_EQ(Lobby()->levels[0].Name(), "Lobby_1");
    EXPECT_EQ(Lobby()->GetCompositionIndexByName("Lobby_2"), 1);
    EXPECT_EQ(Paths(Lobby()->GetAllScenes()),
              (std::vector<std::string>{"Scenes/LobbyCommon", "Scenes/Lobby_1"}));
}

TEST_F(Manifest, StartLevelOutOfRangeWritesAnErrorLineAndLoadsNothing) {
    engine::LogCapture capture;
    Record("levelLoaded", Events().levelLoaded);
    // Lobby has two levels, so 2 is the first index past the end. The message gives index and
    // count, hence (2/2).
    GameStart::Instance()->StartRoutine(Lobby()->StartLevel(2));
    runtime->StepFrames(5, 0.1f);
    EXPECT_TRUE(capture.Contains("Level index out of range for location Lobby(2/2)"));
    EXPECT_TRUE(log.empty());
    // The world map is still loaded, so the range check comes before any scene is replaced.
    EXPECT_NE(runtime->Scenes().GetSceneByPath("Scenes/Map"), nullptr);
}

TEST_F(Manifest, LevelRoutineAnnouncesTheLoadedLevel) {
    long long builtAt = -1;
    sceneContent["Scenes/LobbyCommon"] = [](engine::Scene&) {
        // Placed away from the origin on purpose: only then does a desk at zero in levelLoaded
        // show that the scene's roots were moved.
        engine::SceneObject::Create("Desk")->GetTransform()->SetPosition({5.0f, 1.0f, 0.0f});
        auto* plant = engine::SceneObject::Create("Plant")->AddComponent<LevelVisibility>();
        plant->hiddenInThose.push_back(
            engine::Runtime::Current().GetResources().Load<LevelBalancing>("Balancing/Lobby_1"));
        // Switched on by hand although Level(0) is in its list, so finding it inactive later
        // proves that the visibilities were applied.
        plant->GetSceneObject()->SetActive(true);
    };
    sceneContent["Scenes/Lobby_1"] = [this, &builtAt](engine::Scene&) {
        // Notes the fixed step at which the level's own scene is filled. It comes after the common
        // scene, so the wait is measured from the last of the two.
        builtAt = runtime->Time().fixedStepCount;
        engine::SceneObject::Create("Door")->GetTransform()->SetPosition({3.0f, 3.0f, 0.0f});
    };
    // A snapshot of the world taken inside each event. Looking after the run would show just the
    // final state and not what a listener finds at that moment.
    struct Seen {
        std::string event;
        long long fixedSteps;
        glm::vec3 desk, door;
        bool plantActive;
    };
    std::vector<Seen> seen;
    auto look = [this, &seen](const char* event) {
        auto* desk = runtime->FindObject("Desk");
        auto* door = runtime->FindObject("Door");
        // The argument true includes inactive objects; without it the hidden plant would not be
        // found at all.
        auto plants = runtime->FindObjectsOfType<LevelVisibility>(true);
        // An object that was not found is noted as (-1, -1, -1), so its absence cannot pass for
        // the origin.
        seen.push_back({event, runtime->Time().fixedStepCount,
                        desk ? desk->GetTransform()->GetPosition() : glm::vec3(-1),
                        door ? door->GetTransform()->GetPosition() : glm::vec3(-1),
                        !plants.empty() && plants[0]->GetSceneObject()->ActiveSelf()});
    };
    Events().levelLoaded.AddListener(
        KTN::Listener::Of([&look](LevelComposition* const&) { look("levelLoaded"); }), &log);
    Events().locationLayoutModified.AddListener(
        KTN::Listener::Of([&look] { look("locationLayoutModified"); }), &log);
    Events().levelReady.AddListener(
        KTN::Listener::Of([&look](LevelComposition* const&) { look("levelReady"); }), &log);

    LevelsManifest::StartLevel(Level(0), false);
    // Waits for a number of events and not for names; the order is checked afterwards, entry by
    // entry.
    ASSERT_TRUE(StepUntil([&seen] { return seen.size() == 3; }));
    EXPECT_EQ(seen[0].event, "levelLoaded");
    EXPECT_EQ(seen[1].event, "locationLayoutModified");
    EXPECT_EQ(seen[2].event, "levelReady");
    EXPECT_GE(seen[0].fixedSteps - builtAt, 2) << "two fixed steps after the scenes are loaded";
    EXPECT_EQ(seen[0].desk, glm::vec3(0.0f)) << "the first scene's roots at the origin";
    EXPECT_EQ(seen[0].door, glm::vec3(3.0f, 3.0f, 0.0f)) << "other scenes stay where they are";
    EXPECT_FALSE(seen[0].plantActive) << "visibilities applied before levelLoaded";
    EXPECT_EQ(Location::GetCurrentLocation(), Lobby());
    EXPECT_EQ(runtime->Scenes().GetSceneByPath("Scenes/Map"), nullptr) << "the world map was replaced";
}

TEST_F(Manifest, SanityCheckReportsEachFaultExactly) {
    using Reports = std::vector<std::pair<std::string, std::vector<std::string>>>;
    Reports reports;
    // Takes the format and its values separately, before they are joined, so the checks can
    // compare the exact arguments of each report.
    auto collect = [&reports](const std::string& format, const std::vector<std::string>& values) {
        reports.push_back({format, values});
    };
    EXPECT_EQ(LevelsManifest::SanityCheck(collect), SanityCheckResult::Ok);
    EXPECT_TRUE(reports.empty());

    // Sets up the faults: Extra at index 2 reuses the lobby's Level(0) and has a null level at its
    // index 1, then comes a null location at index 3, then Empty at index 4 with no levels.
    Location* extra = AddLocation("Extra", {Level(0), nullptr});
    LevelsManifest::Instance()->locations.push_back(nullptr);
    AddLocation("Empty", {});
    EXPECT_EQ(LevelsManifest::SanityCheck(collect), SanityCheckResult::Error);
    // Indices in the reports count from zero. The locations are reported from last to first, 4, 3,
    // 2, and the balancing used twice follows once all of them have been seen.
    EXPECT_EQ(reports, (Reports{{"Location {0} has no levels", {"Empty"}},
                                {"Location {0} in LevelsManifest is null", {"3"}},
                                {"Level {0} of location {1} has no balancing", {"1", "Extra"}},
                                {"balancing {0} is used in {1} levels:", {"Lobby_1", "2"}},
                                {" - {0}", {"Lobby"}},
                                {" - {0}", {"Extra"}}}));
    const auto& used = LevelsManifest::usedBalancing();
    ASSERT_EQ(used.size(), 2u);
    // Users are stored in the order they were met, from the last location to the first, so Extra
    // precedes Lobby; the report above lists them the other way round. The null level gets no
    // entry, which leaves two balancings.
    EXPECT_EQ(used[0].second, (std::vector<Location*>{extra, Lobby()}));

    engine::LogCapture capture;
    // Without a callback the same reports go to the log, with the placeholders filled in.
    LevelsManifest::SanityCheck({});
    EXPECT_TRUE(capture.Contains("balancing Lobby_1 is used in 2 levels:"));
    EXPECT_TRUE(capture.Contains("Level 1 of location Extra has no balancing"));

    reports.clear();
    // An empty manifest is itself an error and gives one report with no values. The list is
    // cleared first so that earlier reports do not count.
    LevelsManifest::Instance()->locations.clear();
    EXPECT_EQ(LevelsManifest::SanityCheck(collect), SanityCheckResult::Error);
    EXPECT_EQ(reports, (Reports{{"LevelsManifest has no locations", {}}}));
}

#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "GameTestFixture.h"
#include "app/data/LevelBalancing.h"
#include "characters/CustomerParameters.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "hud/ResultScreenPopup.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"
#include "support/InterfaceBuilder.h"

// Result popups that count their set-up, placed on the fixture's popup templates.
class TestEndOfShiftPopup : public EndOfShiftPopup {
public:
    ENGINE_TYPE(TestEndOfShiftPopup, EndOfShiftPopup)
    void Initialize() override { ++initialized; }
    int initialized = 0;
};
class TestEndOfChallengePopup : public EndOfChallengePopup {
public:
    ENGINE_TYPE(TestEndOfChallengePopup, EndOfChallengePopup)
    void Initialize() override { ++initialized; }
    int initialized = 0;
};

// The game started on a small manifest in a temporary content folder: a world map (location 0, loaded
// at the start) and the location "Lobby" with two levels, "Lobby_1" (common scene plus one extra scene)
// and "Lobby_2". Scenes are built in code by `sceneContent`, by path. Raised events are logged by name
// with the level time of their raise.
class LevelFixture : public GameTestFixture, protected InterfaceBuilder {
protected:
    struct Raised {
        std::string name;
        int levelTime;
        bool operator==(const Raised&) const = default;
    };

    LevelFixture() {
        WriteContent("Resources/Parameters/AchievementsDirectory.asset.json",
                     R"({"type": "AchievementsDirectory", "fields": {}})");
        WriteContent("Resources/LevelsManifest.asset.json", R"({"type": "LevelsManifest", "fields": {
            "firstLocation": {"asset": "Locations/WorldMap"},
            "locations": [{"asset": "Locations/WorldMap"}, {"asset": "Locations/Lobby"}]}})");
        WriteContent("Resources/Locations/WorldMap.asset.json", R"({"type": "Location", "fields": {
            "isGameplayLocation": false, "commonScenes": {"scenePaths": [{"path": "Scenes/Map"}]}}})");
        WriteContent("Resources/Locations/Lobby.asset.json", R"({"type": "Location", "fields": {
            "shopUpgradeId": "location_lobby",
            "commonScenes": {"scenePaths": [{"path": "Scenes/LobbyCommon"}]},
            "levels": [
                {"balancing": {"asset": "Balancing/Lobby_1"}, "extraScenes": {"scenePaths": [{"path": "Scenes/Lobby_1"}]}},
                {"balancing": {"asset": "Balancing/Lobby_2"}}]}})");
        WriteContent("Resources/Balancing/Lobby_1.asset.json",
                     R"({"type": "LevelBalancing", "fields": {"levelNumber": 0, "serviceDuration": 10000}})");
        WriteContent("Resources/Balancing/Lobby_2.asset.json",
                     R"({"type": "LevelBalancing", "fields": {"levelNumber": 1, "serviceDuration": 10000}})");
        WriteContent("Resources/Stations/Persistent.asset.json",
                     R"({"type": "StationParameters", "fields": {"customerIsPersistant": true}})");
        WriteContent(
            "Resources/Parameters/GameParameters.asset.json",
            R"({"type": "GameParameters", "fields": {"CleanTableDelay": 1000, "delayBeforeEndOfShiftPopup": 2000}})");
        WriteContent("Resources/Parameters/PopupList.asset.json", R"({"type": "PopupList", "fields": {
            "endOfShiftPopup": {"asset": "Popups/EndOfShift"},
            "endOfChallengePopup": {"asset": "Popups/EndOfChallenge"},
            "NewLocationPopup": {"asset": "Popups/NewLocation"}}})");
        WritePopup("EndOfShift", "TestEndOfShiftPopup");
        WritePopup("EndOfChallenge", "TestEndOfChallengePopup");
        WritePopup("NewLocation", "NewLocationPopup");
    }
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::TypeRegistry::Global().Register<TestEndOfShiftPopup>();
        engine::TypeRegistry::Global().Register<TestEndOfChallengePopup>();
        for (const char* path : {"Scenes/Map", "Scenes/LobbyCommon", "Scenes/Lobby_1"}) {
            runtime->Scenes().RegisterBuilder(path, [this, path](engine::Scene& scene) {
                if (auto it = sceneContent.find(path); it != sceneContent.end()) it->second(scene);
            });
        }
        StartGame();
    }
    void TearDown() override {
        // The event system outlives the runtime: the log's listeners go with the test.
        KTN::GameEventSystem::UnregisterFromAllEvents(&log);
        log.clear();
        GameTestFixture::TearDown();
    }

    // What the game's scene 1 holds: the game start and the loading screen, both kept across loads; the
    // world map is loaded once its start routine has run.
    void StartGame();

    // Logs every raise of the named events from now on.
    void Record(std::initializer_list<std::pair<const char*, KTN::GameEvent<>*>> events);
    template <class T>
    void Record(const char* name, KTN::GameEvent<T>& event) {
        event.AddListener(KTN::Listener::Of([this, name](const T&) {
                              log.push_back({name, LevelScheduler::levelTime()});
                          }),
                          &log);
    }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Raised& raised : log) names.push_back(raised.name);
        return names;
    }
    int Count(const std::string& name) const {
        int count = 0;
        for (const Raised& raised : log) count += raised.name == name;
        return count;
    }

    Location* Lobby() { return LevelsManifest::GetLocationByName("Lobby"); }
    LevelBalancing* Level(int index) { return Lobby()->levels.at(index).balancing; }

    // A scheduler on a new object of the active scene, with a customer list of these entries (none for
    // no list); then the level loaded and ready, as the level routine announces it.
    LevelScheduler* StartShift(const std::vector<CustomerParameters>* customers, int level = 0);
    static CustomerParameters Entry(int time, bool persistent = false);

    // Steps frames of `frame` seconds until `done` holds, at most `limit` frames; false when it never did.
    bool StepUntil(const std::function<bool()>& done, float frame = 0.1f, int limit = 2000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            runtime->Step(frame);
        }
        return done();
    }

    KTN::EventHolder& Events() { return KTN::GameEventSystem::Events(); }

    std::map<std::string, std::function<void(engine::Scene&)>> sceneContent;
    std::vector<Raised> log;

private:
    void WritePopup(const std::string& name, const std::string& type) {
        WriteContent("Resources/Popups/" + name + ".template.json",
                     R"({"objects": [{"id": 1, "name": ")" + name +
                         R"(", "components": [{"id": 2, "type": "Transform"}, {"id": 3, "type": ")" + type +
                         R"("}]}]})");
    }
};

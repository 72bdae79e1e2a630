/*
 * Runs the game's start-up and carries each later start of a location or level through the loading
 * screen. StartLevel stores the target and raises an event; once the screen reports itself open,
 * OnLoadingScreenOpened hands the target to StartWaitingTarget, directly or after a load in
 * progress has ended. locationToStart, startLevelIndex and startedLocation are the state shared
 * between these steps. OnCreated must subscribe before a request can be answered, and Init then
 * loads the first location.
 */
#include "app/shell/GameStart.h"

#include "app/data/GameStartHook.h"
#include "app/data/LevelBalancing.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/LogViewer.h"
#include "engine/MethodBinding.h"
#include "engine/OutsideServices.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/PlayerData.h"
#include "level/LevelsManifest.h"
#include "level/Location.h"
#include "level/ScoreSystem.h"
#include "meta/achievements/AchievementsTracker.h"
#include "story/TestAnimaticPlayer.h"
#include "tools/CheatManager.h"

void GameStart::Describe(engine::FieldVisitor& visitor) {
    AutoSingleton::Describe(visitor);
    visitor.Field("logViewerTemplate", logViewerTemplate);
    visitor.Field("forceIntroTest", forceIntroTest);
    visitor.Field("introBalancing", introBalancing);
    visitor.Field("firstGameplayLevel", firstGameplayLevel);
    visitor.Field("test", test);
}

void GameStart::StartLevel(Location* location, int levelIndex) {
    GameStart* start = Instance();
    if (!start) return;
    start->locationToStart = location;
    // Emptied with the request, so GetStartedLocation gives null until the new target's routine
    // has been started.
    start->startedLocation.Reset();
    start->startLevelIndex = levelIndex;
    KTN::GameEventSystem::Events().requestOpenLoadingScreen.Invoke();
}

void GameStart::StartLocation(Location* location) {
    StartLevel(location, -1);
}

void GameStart::FirstStartCheck() {
    if (!GameStartHook::FirstLaunch()) return;
    if (GameStart* start = Instance()) LevelsManifest::StartLevel(start->firstGameplayLevel, false);
}

void GameStart::OnLoadingScreenOpened() {
    if (!locationToStart.Get()) return;
    // One location loads at a time: two loads at once would unload each other's scenes mid-load. A start
    // asked while one loads begins once it has ended.
    if (Location::Loading()) {
        // The screen may open more than once during a load; one waiting routine is enough. It
        // reads the target only after the load, so the latest request wins.
        if (!startWhenLoaded.IsRunning()) startWhenLoaded = StartRoutine(StartWhenLoaded());
        return;
    }
    StartWaitingTarget();
}

engine::Routine GameStart::StartWhenLoaded() {
    while (Location::Loading()) co_await engine::WaitForNextFrame{};
    StartWaitingTarget();
}

void GameStart::StartWaitingTarget() {
    Location* location = locationToStart.Get();
    if (!location) return;
    // Index 0 is a real level and runs StartLevel(0); a negative index, such as the -1 from
    // StartLocation, runs the location alone.
    StartRoutine(startLevelIndex < 0 ? location->StartLocation() : location->StartLevel(startLevelIndex));
    startedLocation = location;
    // With the target cleared, the next opening of the loading screen does not start the same
    // location again.
    locationToStart.Reset();
}

void GameStart::OnCreated() {
    // The start object is kept across loads: one more made by a location's load comes from a location
    // that loads the start scene again, which would start the locations again, and so on. That one goes,
    // and the loop ends.
    const Location* location = Location::Loading();
    // The test needs a load in progress and another kept instance, so the very first start object
    // passes it and goes on to the normal set-up.
    if (const GameStart* kept = instance.Get(); location && kept && kept != this) {
        const engine::Scene* scene = GetSceneObject()->GetScene();
        engine::Debug::LogError("Location " + location->GetName() + " loads scene " +
                                (scene ? scene->path : std::string("?")) +
                                ", which starts the game again; its start object is removed");
        engine::Destroy(GetSceneObject());
        // Leaving here keeps the extra object from being kept across loads and from listening for
        // the loading screen, which would start targets twice.
        return;
    }
    AutoSingleton::OnCreated();
    GetSceneObject()->KeepAcrossLoads();
#if GAME_DEVELOPMENT
    CheatManager::Instance()->Show(false);
#endif
    engine::RemoteSettings::RequestRefresh();
    if (logViewerTemplate && !engine::Runtime::Current().FindObjectOfType<engine::LogViewer>())
        engine::Instantiate(logViewerTemplate);
    if (!test) test = GetSceneObject()->AddComponent<TestAnimaticPlayer>();
    // The score system listens from its first frame on: made here, it hears the first shift's events.
    ScoreSystem::Instance();
    auto context = KTN::GameEventSystem::Context(this);
    KTN::EventHolder& events = context;
    events.loadingScreenOpened.AddListener(KTN::Listener::Of(this, &GameStart::OnLoadingScreenOpened));
}

void GameStart::OnDestroyed() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

engine::Routine GameStart::Init() {
    co_await engine::WaitForNextFrame{};
    // Either stored key is enough to skip the second frame; forceIntroTest brings it back whatever
    // is stored.
    if ((!KTN::PlayerData::HasKey(STARTED_INTRO_KEY) && !KTN::PlayerData::HasKey(PLAYED_INTRO_KEY)) ||
        forceIntroTest)
        co_await engine::WaitForNextFrame{};
    LevelsManifest::LoadFirstLocation();
    engine::Screen::SetSleepTimeout(engine::Screen::SystemSetting);
    CreateAchievementTrackingSystem();
}

void GameStart::PlayGameIntro(const std::string& from) {
    // Stored at the start and not at the end, so an intro broken off halfway still counts as
    // started when Init runs next.
    KTN::PlayerData::SaveInt(STARTED_INTRO_KEY, 1);
    KTN::GameEventSystem::Events().requestOpenLoadingScreen.Invoke();
    LevelsManifest::StartLevel(introBalancing, false);
    KTN::GameEventSystem::Events().gameIntroStarted.Invoke(from);
}

void GameStart::OnGameIntroSkippedOrFinished() {
    KTN::GameEventSystem::Events().requestOpenLoadingScreen.Invoke();
    // On a later launch this does nothing, and the loading screen request above is the whole
    // effect.
    FirstStartCheck();
}

void GameStart::CreateAchievementTrackingSystem() {
    // The result is dropped because the call is made for its side effect, creating the tracker.
    Achievements::AchievementsTracker::GetInstance();
}

void GameStart::Reflect(engine::Reflection<GameStart>& r) {
    // Scenes reach the method by this text, so a renamed method must keep the string or the scenes
    // must change with it.
    r.Add(engine::Method("PlayGameIntro", &GameStart::PlayGameIntro, {"from"}));
    r.Add(engine::Method("OnGameIntroSkippedOrFinished", &GameStart::OnGameIntroSkippedOrFinished));
}

#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/TypeDescription.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

class LevelBalancing;
class Location;
class TestAnimaticPlayer;

// Turns the first game scene into a running game, and for the rest of the run loads every location and
// level behind the loading screen: a start remembers its target and asks for the screen, and the
// location's routine runs on this object (kept across loads) once the screen has opened.
class GameStart : public KTN::AutoSingleton<GameStart> {
public:
    ENGINE_TYPE(GameStart, KTN::AutoSingleton<GameStart>)
    void Describe(engine::FieldVisitor& visitor) override;

    static constexpr const char* PLAYED_INTRO_KEY = "playedIntro";
    static constexpr const char* STARTED_INTRO_KEY = "startedIntro";

    // Remember the target (level index -1 for the location alone) and raise `requestOpenLoadingScreen`.
    // A second request before the screen has opened replaces the first.
    static void StartLevel(Location* location, int levelIndex);
    static void StartLocation(Location* location);
    // Listener of `loadingScreenOpened`: starts the waiting target's routine; nothing when none waits.
    // While another location loads, the target starts once that load has ended.
    void OnLoadingScreenOpened();
    Location* GetStartedLocation() const { return startedLocation.Get(); }
    LevelBalancing* FirstGameplayLevel() const { return firstGameplayLevel; }

    // On a first launch (GameStartHook::FirstLaunch), starts the instance's first gameplay level; otherwise
    // nothing.
    static void FirstStartCheck();

    void OnCreated() override;
    void OnDestroyed() override;
    // The start routine: one frame (two on a profile that never started the intro, or with
    // `forceIntroTest`), then the first location; the screen's sleep follows the system again and the
    // achievements tracker is made.
    engine::Routine Init() override;

    // Scene entry points: the game intro (stores "startedIntro" and raises `gameIntroStarted` with `from`),
    // and what follows its end or skip.
    void PlayGameIntro(const std::string& from);
    void OnGameIntroSkippedOrFinished();
    static void CreateAchievementTrackingSystem();
    static void Reflect(engine::Reflection<GameStart>& r);

    // The in-game log viewer made at creation when none is loaded; may be empty.
    engine::SceneObject* logViewerTemplate = nullptr;
    bool forceIntroTest = false;
    LevelBalancing* introBalancing = nullptr;
    LevelBalancing* firstGameplayLevel = nullptr;
    engine::Ref<Location> locationToStart;
    engine::Ref<Location> startedLocation;
    int startLevelIndex = -1;
    // The video animatic player; one is added to this object when none is set.
    TestAnimaticPlayer* test = nullptr;

private:
    engine::Routine StartWhenLoaded();
    void StartWaitingTarget();
    engine::RoutineHandle startWhenLoaded;
};

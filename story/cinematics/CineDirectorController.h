#pragma once
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "story/cinematics/CinematicToPlay.h"
#include "story/cinematics/DirectorController.h"

namespace engine {
class Camera;
class TimelineAsset;
}  // namespace engine
class AnimaticInfo;
class CinematicsHolder;
struct CinematicComposition;
class LevelComposition;

// The level's cinematics director (intro, outro, in-game and tutorial timelines), on the object
// "CinematicDirector" beside the engine's director: it chooses the timeline from the level's holder, loads
// and lays out the scenes an outro shows, binds the tracks, plays with the time scale held during set-up,
// and reports the end with the story events the level flow waits for.
class CineDirectorController : public DirectorController {
public:
    ENGINE_TYPE(CineDirectorController, DirectorController)
    void Describe(engine::FieldVisitor& visitor) override;
    using eCinematicToPlay = ::eCinematicToPlay;

    // A cinematic timeline is playing (class-wide).
    static bool CinePlaying();
    static void CinePlaying(bool value);
    // The camera tracks let go of the camera (class-wide).
    static bool disableCameraControll();
    static void disableCameraControll(bool value);

    // The cinematic played at a level's start: always the intro.
    static eCinematicToPlay GetCinematicToPlayAtStart() { return eCinematicToPlay::intro; }

    // The level's director: the last one enabled, none once it is disabled.
    static CineDirectorController* Instance();
    void OnEnabled() override;
    void OnDisabled() override;

    // Holds and resumes the running timeline; nothing without a director.
    void Pause();
    void Resume();
    // The speed of the director's timeline (0 holds it while it plays); nothing without a director.
    void SetTimelineSpeed(double speed);
    // Plays the current level's in-level playable at that index; nothing outside its list.
    void SummonEventPlayable(int index);

    void OnLevelReady(LevelComposition* composition);
    void SetupForComposition(LevelComposition* composition, eCinematicToPlay kind);
    // The level composition's record of the kind; none for `none` or without a composition.
    ::CinematicComposition* CurrentCinematicComposition() const;
    ::CinematicComposition* CinematicComposition(eCinematicToPlay kind) const;
    // Chooses the timeline from the holder found (the last additive one with `checkAdditive`); false, with
    // no timeline, when there is no record, no holder or no timeline of the kind.
    bool OnCinematicCompositionChanged(bool checkAdditive);
    void OnCinematicRequested();
    // Plays an in-game timeline.
    void SetupForPlayFromGamePlay(engine::TimelineAsset* timeline);
    engine::Routine SetupAndPlay();
    engine::Routine PlayPreparedTimeline();
    void OnLevelFinished();
    void SendCinematicFinishedEvent();
    void FinishTimelineOnAnimaticEnd() { SendCinematicFinishedEvent(); }
    bool StartTutorialTimeline();
    void StartTutorialTimeline(engine::TimelineAsset* timeline);
    bool IsPlayingTutorial();
    static bool HasTutorialAfterIntro();
    void SkipDisableCheck();
    void CheckPhoneAppUpdateCall(CinematicsHolder* holder, eCinematicToPlay kind);
    void CleanSubLocations();
    void SpreadLocations();
    engine::Routine LoadScenesForCurrentCinematic();
    engine::Routine UnloadScenesForCurrentCinematic();
    engine::Routine FinishOutro();
    engine::Routine PlayOutroAnimatic(std::string path, const AnimaticInfo* info);
    void SkipCinematic() override;
    void FreezeGameplay(bool freeze);
    // Off: keeps each camera's culling mask at its index and draws nothing; on: gives them back.
    static void EnableCams(bool enable, const std::vector<engine::Camera*>& cameras,
                           std::vector<int>& clearFlags, std::vector<int>& cullingMasks);
    void SetTimelineAsset(eCinematicToPlay kind, engine::TimelineAsset* timeline);
    engine::TimelineAsset* GetTimelineAsset();

    bool inGameCine = false;
    CinematicsHolder* currentCinematicsHolder = nullptr;
    std::vector<std::string> LDObjectsToDestroy{"Mice", "Objectives", "Challenges", "Upgrades"};
    eCinematicToPlay cinematicToPlay = eCinematicToPlay::intro;
    eCinematicToPlay playedCinematic = eCinematicToPlay::none;
    bool AnimaticIsPlayingDuringTimeline = false;
    bool WaitingAnimaticPlaying = false;

private:
    static CinematicsHolder* FirstHolder();
    // The outro now playing was skipped: its finishing routine reports its end, its play routine does not.
    bool outroSkipped = false;
};

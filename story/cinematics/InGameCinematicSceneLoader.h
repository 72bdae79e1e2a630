#pragma once
#include <string>
#include <vector>

#include "app/data/ScenePath.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

class LevelBalancing;
class OverlayDialog;
namespace engine {
class TimelineAsset;
}

// Plays another level's intro cinematic inside the running level: fades out, pauses and freezes the
// running level, loads that level's scenes additively (only those not loaded yet, which it records), lets
// the director play the intro, and at the director's end report fades out again, unloads what it loaded
// and lifts the pause. While Pause is set the running level stands still: its clock ignores writes, and
// level-time waits and characters hold.
class InGameCinematicSceneLoader : public engine::Component {
public:
    ENGINE_TYPE(InGameCinematicSceneLoader, engine::Component)
    // Seconds the fade from black takes when a cinematic ends; the result popup's continue waits as long.
    static constexpr float FadeInTime = 0.5f;

    // The first loader enabled; none once it is destroyed.
    static InGameCinematicSceneLoader* Instance() { return instance.Get(); }

    // The running level is paused by an in-level cinematic.
    bool Pause = false;
    std::string loadingSceneName;
    engine::Ref<LevelBalancing> currentBalancing;
    // The scenes this loader loaded itself, in loading order; the close unloads exactly these.
    std::vector<ScenePath> loadedScenes;

    void PauseSceneWithoutShift(bool pause) { Pause = pause; }

    // Opens the intro cinematic of `level` over the running level.
    engine::Routine StartCinematic(LevelBalancing* level);
    // Hands the level's intro to the director; a level without an intro timeline is an error line naming
    // it, and the cinematic closes at once.
    void StartCinematicTimeline(LevelBalancing* level);
    // Starts the close of the cinematic opened over the running level.
    void CloseCinematic();
    // A cinematic level is open over the running level.
    bool IsAdditiveSceneOpened() const { return static_cast<bool>(currentBalancing); }
    void FadeCameraIn();

    // Keeps itself across scene loads and becomes the instance unless one exists.
    void OnEnabled() override;
    void OnDestroyed() override;

private:
    engine::Routine CloseRoutine();
    // Loads the scene additively unless it is loaded, recording it when it was not.
    engine::Routine LoadUnlessLoaded(ScenePath scene);

    static inline engine::Ref<InGameCinematicSceneLoader> instance;
};

// Plays one story piece as soon as its scene starts: the in-game timeline, else the in-level cinematic
// of a level, else an overlay dialogue.
class StoryTellingStarter : public engine::Component {
public:
    ENGINE_TYPE(StoryTellingStarter, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Routine OnFirstFrame() override;

    engine::Ref<engine::TimelineAsset> InGameTimeline;
    engine::Ref<LevelBalancing> InGameCinematicScene;
    engine::Ref<::OverlayDialog> OverlayDialog;
};

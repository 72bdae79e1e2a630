#pragma once
#include "engine/RuntimeLocal.h"
#include "engine/TypeInfo.h"
#include "framework/Singleton.h"

class LevelBalancing;

// The level's shift runner and the owner of the level clock. The clock is class-wide: it outlives the
// scheduler object and is read directly by every level-time wait and gameplay component.
// The scheduler of the running level is Instance(); there is none outside a level.
class LevelScheduler : public KTN::Singleton<LevelScheduler> {
public:
    ENGINE_TYPE(LevelScheduler, KTN::Singleton<LevelScheduler>)

    // The level clock in whole milliseconds. A write is ignored while an in-level cinematic pauses the
    // level; otherwise it sets the float clock to the same value.
    static int levelTime() { return Clock()._intLevelTime; }
    static void levelTime(int value);
    // The level clock as a float; a write stores its truncation back through levelTime, so the float
    // always holds a whole number.
    static float floatLevelTime() { return Clock()._fLevelTime; }
    static void floatLevelTime(float value);
    // This frame's engine frame time in seconds while the clock runs, else 0.
    static float floatLevelDeltaTime() { return Clock()._fLevelDeltaTime; }
    static void floatLevelDeltaTime(float value) { Clock()._fLevelDeltaTime = value; }

    // The balancing of the loaded level.
    LevelBalancing* CurrentLevel = nullptr;
    // True from the start of the shift on; the clock is held before it.
    bool gameStarted = false;
    // An interface window holds the clock.
    bool PausedInUi = false;

    // A cinematic or story telling outside the level's play holds the clock.
    bool IsPlayingCinematic() const { return _isPlayingCine; }
    bool _isPlayingCine = false;

    // 1 + the highest index whose threshold the score reaches, every threshold tested in array order;
    // 0 when none is reached.
    static int GetStarsObtained(const LevelBalancing* level, int playerScore);

    // Whether the clock advances this frame: the shift has started and nothing holds it.
    bool ShouldUpdate() const;

    void OnCreated() override;
    void OnFrame() override;

private:
    // The class-wide clock, held by the runtime: it outlives any scheduler and ends with the run.
    struct ClockState {
        float _fLevelTime = 0.0f;
        float _fLevelDeltaTime = 0.0f;
        int _intLevelTime = 0;
    };
    static ClockState& Clock() { return engine::RuntimeLocal<ClockState>::Get(); }
};

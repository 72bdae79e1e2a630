#pragma once
#include "engine/RuntimeLocal.h"

// The level clock: level milliseconds of the running shift, held by the runtime so it outlives any
// scheduler and ends with the run. Every level-time wait and gameplay component reads it; the level's
// scheduler advances it. While an in-level cinematic pauses the level, writes are ignored.
class LevelClock {
public:
    // The clock in whole milliseconds; a write also sets the float clock to the same value.
    static int levelTime() { return State()._intLevelTime; }
    static void levelTime(int value);
    // The clock as a float; a write stores its truncation back through levelTime, so the float always
    // holds a whole number.
    static float floatLevelTime() { return State()._fLevelTime; }
    static void floatLevelTime(float value);
    // This frame's engine frame time in seconds while the clock runs, else 0.
    static float floatLevelDeltaTime() { return State()._fLevelDeltaTime; }
    static void floatLevelDeltaTime(float value) { State()._fLevelDeltaTime = value; }

    // The pause of an in-level cinematic: its owner names the flag it sets, and names none (or another)
    // before the flag goes. While the named flag is set the clock ignores writes and cinematic-pausable
    // waits hold.
    static void SetCinematicPause(const bool* flag) { State().cinematicPause = flag; }
    static const bool* CinematicPauseFlag() { return State().cinematicPause; }
    static bool cinematicPaused() {
        const bool* flag = State().cinematicPause;
        return flag != nullptr && *flag;
    }

private:
    struct ClockState {
        float _fLevelTime = 0.0f;
        float _fLevelDeltaTime = 0.0f;
        int _intLevelTime = 0;
        const bool* cinematicPause = nullptr;
    };
    static ClockState& State() { return engine::RuntimeLocal<ClockState>::Get(); }
};

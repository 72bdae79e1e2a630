#pragma once

// The pause flag of the pause menu (class-wide): paused means the engine's time scale is 0.
class TimeManager {
public:
    static bool IsPaused();
    // A change stores the flag, sets the time scale to 0 (paused) or 1 and raises `pauseChanged`;
    // the same value does nothing.
    static void IsPaused(bool value);
};

#pragma once
#include <string>

namespace KTN {

// The engine's time scale under a counted pause, with forced scales and ramps. Class-wide state for the run.
class TimeScale {
public:
    // Opens a pause: the first one remembers the scale and sets it to 0.
    static void Pause();
    // Closes a pause: the last one restores the remembered scale. Extra calls leave the count at 0.
    static void Play();
    static void SaveTimeScale();
    static void RestoreTimeScale();
    // Sets the scale outside the pause count.
    static void Set(float t);
    // Sets a scale above 0, leaving the count alone.
    static void Force(float scale);
    // A ramp from 0 to the remembered scale.
    static void StartLerp();
    static void Lerp(float t);
    static void EndLerp();
    static void Reset();

    static void AddHistory() {}
    static std::string GetHistory() { return {}; }

    // Class-wide values of the run, held by the runtime.
    static int& pauseCount();
    static float& previousTimeScale();
    static bool& lerpStarted();
};

}  // namespace KTN

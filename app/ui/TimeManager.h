#pragma once
#include <string>

namespace engine {
template <class T>
struct Reflection;
}  // namespace engine

// The pause flag of the pause menu (class-wide): paused means the engine's time scale is 0. In development
// builds also the time-scale entries of the cheat menu, each of which then appends the time-scale text to
// the cheat messages.
class TimeManager {
public:
    static bool IsPaused();
    // A change stores the flag, sets the time scale to 0 (paused) or 1 and raises `pauseChanged`;
    // the same value does nothing.
    static void IsPaused(bool value);

#if GAME_DEVELOPMENT
    static void Reflect(engine::Reflection<TimeManager>& r);
    // +1 from 1 up, else +0.1.
    static void SpeedUpTime();
    // -1 above 1, else -0.1 while above 0.1.
    static void SlowDownTime();
    static void PauseTime();
    static void ResetTime();
    // At least 0.1.
    static void SetTimeScale(float scale);
    // "SetTimeScale(x0.0)" in red markup.
    static std::string ShowTimeScale();
#endif
};

/*
 * Turns changes of the pause flag into a time scale and an event, and in development builds lets
 * cheats set the scale directly. The cheats leave the flag alone and raise no event, so IsPaused
 * tells what was last set through the flag and not whether time is running.
 */
#include "app/ui/TimeManager.h"

#include "engine/RuntimeLocal.h"
#include "engine/Time.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#if GAME_DEVELOPMENT
#include <fmt/format.h>

#include <algorithm>

#include "engine/MethodBinding.h"
#include "framework/StringExtensions.h"
#include "framework/debug/CheatFunction.h"
#include "framework/debug/CheatMessages.h"
#endif

namespace {
struct TimeManagerState {
    bool paused = false;
};

#if GAME_DEVELOPMENT
void SetScaleAndShow(float scale) {
    engine::Time::SetTimeScale(scale);
    CheatMessages::Append(TimeManager::ShowTimeScale());
}
#endif
}  // namespace

bool TimeManager::IsPaused() {
    return engine::RuntimeLocal<TimeManagerState>::Get().paused;
}

void TimeManager::IsPaused(bool value) {
    bool& paused = engine::RuntimeLocal<TimeManagerState>::Get().paused;
    // Stopping here means listeners hear of real changes only, and a repeated value does not
    // overwrite a scale chosen by a cheat.
    if (paused == value) return;
    paused = value;
    // Flag and scale are both in place before the event, so a listener that asks sees the new
    // state. Resuming sets 1 whatever the scale was before the pause.
    engine::Time::SetTimeScale(value ? 0.0f : 1.0f);
    KTN::GameEventSystem::Events().pauseChanged.Invoke(value);
}

#if GAME_DEVELOPMENT
void TimeManager::SpeedUpTime() {
    const float scale = engine::Time::TimeScale();
    // Whole steps from 1 up and tenths below: 1 becomes 2, and 0.5 becomes 0.6.
    SetScaleAndShow(scale + (scale >= 1.0f ? 1.0f : 0.1f));
}

void TimeManager::SlowDownTime() {
    const float scale = engine::Time::TimeScale();
    // A scale of 3 becomes 2, while exactly 1 falls to the second branch and becomes 0.9. At 0.1
    // or less the scale is kept and only its text is shown.
    if (scale > 1.0f)
        SetScaleAndShow(scale - 1.0f);
    else if (scale > 0.1f)
        SetScaleAndShow(scale - 0.1f);
    else
        CheatMessages::Append(ShowTimeScale());
}

void TimeManager::PauseTime() {
    SetScaleAndShow(0.0f);
}

void TimeManager::ResetTime() {
    SetScaleAndShow(1.0f);
}

void TimeManager::SetTimeScale(float scale) {
    // The floor keeps an entered 0 or negative number from stopping time; PauseTime is the entry
    // that sets 0.
    SetScaleAndShow(std::max(scale, 0.1f));
}

std::string TimeManager::ShowTimeScale() {
    return KTN::StringExtensions::InRed(fmt::format("SetTimeScale(x{:.1f})", engine::Time::TimeScale()));
}

void TimeManager::Reflect(engine::Reflection<TimeManager>& r) {
    using KTN::Cheat;
    using KTN::CheatCategory;
    r.Add(Cheat(engine::StaticMethod("SpeedUpTime", &TimeManager::SpeedUpTime), CheatCategory::Time, false));
    // The last argument matches the name of the method added next, so the two have to be renamed
    // together.
    r.Add(Cheat(engine::StaticMethod("SetTimeScale", &TimeManager::SetTimeScale, {"scale"}),
                CheatCategory::Time, true, "ShowTimeScale"));
    r.Add(engine::StaticMethod("ShowTimeScale", &TimeManager::ShowTimeScale));
    r.Add(
        Cheat(engine::StaticMethod("SlowDownTime", &TimeManager::SlowDownTime), CheatCategory::Time, false));
    r.Add(Cheat(engine::StaticMethod("PauseTime", &TimeManager::PauseTime), CheatCategory::Time, false));
    r.Add(Cheat(engine::StaticMethod("ResetTime", &TimeManager::ResetTime), CheatCategory::Time, false));
}
#endif

/*
 * Holds the pause flag in runtime-local state and passes changes on to the engine's clock and to
 * listeners.
 */
#include "app/TimeManager.h"

#include "engine/RuntimeLocal.h"
#include "engine/Time.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

namespace {
struct TimeManagerState {
    bool paused = false;
};
}  // namespace

bool TimeManager::IsPaused() {
    return engine::RuntimeLocal<TimeManagerState>::Get().paused;
}

void TimeManager::IsPaused(bool value) {
    bool& paused = engine::RuntimeLocal<TimeManagerState>::Get().paused;
    if (paused == value) return;
    paused = value;
    engine::Time::SetTimeScale(value ? 0.0f : 1.0f);
    // Raised last, so listeners already see the new flag and time scale.
    KTN::GameEventSystem::Events().pauseChanged.Invoke(value);
}

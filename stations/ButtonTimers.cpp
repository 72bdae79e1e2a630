/*
 * Helpers that game buttons can share for timed locks. CheckDuration corrects a duration in place,
 * StartLockClock starts the wait, SetLocked flips the lock, and MistakeWhileLocked answers taps in
 * between. The lock flag belongs to the caller and is passed in; nothing is stored here.
 */
#include "stations/ButtonTimers.h"

#include <fmt/format.h>

#include "app/effects/WorkClock_Gameplay.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/clock/CustomInvoke.h"
#include "stations/GameButton.h"

void CheckDuration(const engine::Component& owner, const char* field, int& value) {
    if (value >= 0) return;
    const engine::SceneObject* object = owner.GetSceneObject();
    engine::Debug::LogError(fmt::format("{} {}: {} is negative ({}); 0 is used", owner.TypeName(),
                                        object ? object->GetName() : std::string("(none)"), field, value));
    value = 0;
}

WorkClock_Gameplay* StartLockClock(GameButton& owner, const WorkClock_Gameplay* clockTemplate,
                                   engine::Transform* canvas, int duration, std::function<void()> end) {
    WorkClock_Gameplay* clock = nullptr;
    if (clockTemplate == nullptr)
        engine::Debug::LogError(
            fmt::format("{} {} has no workClockTemplate", owner.TypeName(), owner.name()));
    else
        clock = WorkClock_Gameplay::Create(clockTemplate, canvas ? canvas : owner.GetTransform(), duration);
    // The delayed call, not the clock, ends the wait, so it is made even when clock is null.
    // Dividing by 1000.0f keeps fractions: 1500 becomes 1.5 seconds, where integer division would
    // give 1.
    KTN::CustomInvoke::Invoke(&owner, std::move(end), duration / 1000.0f);
    return clock;
}

void SetLocked(GameButton& button, bool& locked, bool on) {
    button.EnableHitbox(!on);
    locked = on;
}

bool MistakeWhileLocked(GameButton& button, bool locked) {
    if (!locked) return false;
    KTN::GameEventSystem::Events().heroMistake.Invoke(&button);
    button.ErrorBlink();
    return true;
}

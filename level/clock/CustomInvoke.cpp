/*
 * Schedules callbacks as routines on a component. Each scheduling call moves its callables into a
 * file-local coroutine that takes them by value, so they live in its frame across the waits. The
 * type of the delay picks the overload: 2.0f waits two seconds, a plain 2 waits two level
 * milliseconds.
 */
#include "level/clock/CustomInvoke.h"

#include <memory>

#include "engine/Component.h"
#include "level/clock/LevelClock.h"
#include "level/clock/WaitForLevelTime.h"

namespace KTN {

namespace {

// A level-time wait that also holds while an in-level cinematic pauses the level.
class CinematicPausableWait : public WaitForLevelTime {
public:
    CinematicPausableWait() : WaitForLevelTime(0) {}
    // The pause is tested as well as the clock because a target already reached would otherwise
    // end the wait during the cinematic.
    bool KeepWaiting() override { return LevelClock::cinematicPaused() || WaitForLevelTime::KeepWaiting(); }
};

engine::Routine AfterSeconds(CustomInvoke::Action action, float time) {
    co_await engine::WaitForSeconds{time};
    action();
}

engine::Routine AfterLevelTime(CustomInvoke::Action action, int levelTime) {
    // The end time saturates at the int maximum instead of wrapping to a time already passed.
    auto wait = std::make_shared<CinematicPausableWait>();
    // At clock 4000 a levelTime of 1500 sets the target 5500.
    wait->Set(WaitForDurationInLevel::Time(levelTime));
    co_await wait;
    action();
}

engine::Routine Repeating(CustomInvoke::Action action, CustomInvoke::Action endAction, float interval,
                          float time) {
    // Counts nominal intervals, not measured time: interval 0.4 and time 1 give totals 0.4, 0.8
    // and 1.2, so three calls. A time of 0 runs the end action alone. The interval must be
    // positive for the total to grow.
    float total = 0.0f;
    while (total < time) {
        co_await engine::WaitForSeconds{interval};
        action();
        total += interval;
    }
    if (endAction) endAction();
}

}  // namespace

engine::RoutineHandle CustomInvoke::Invoke(engine::Component* component, Action action, float time) {
    return component->StartRoutine(AfterSeconds(std::move(action), time));
}

engine::RoutineHandle CustomInvoke::Invoke(engine::Component* component, Action action, int levelTime) {
    return component->StartRoutine(AfterLevelTime(std::move(action), levelTime));
}

engine::RoutineHandle CustomInvoke::InvokeRepeating(engine::Component* component, Action action,
                                                    Action endAction, float interval, float time) {
    return component->StartRoutine(Repeating(std::move(action), std::move(endAction), interval, time));
}

void CustomInvoke::StopAllRoutines(engine::Component* component) {
    component->StopAllRoutines();
}

}  // namespace KTN

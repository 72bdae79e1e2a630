#pragma once
#include <functional>

#include "engine/Routine.h"

namespace engine {
class Component;
}

namespace KTN {

// Delayed and repeated calls, each a routine of the given component: the call dies with the component's
// routines (its object deactivated or destroyed, or its routines stopped).
class CustomInvoke {
public:
    using Action = std::function<void()>;

    // Runs the action once after `time` seconds of scaled game time.
    static engine::RoutineHandle Invoke(engine::Component* component, Action action, float time);
    // Runs the action once the level clock has advanced by `levelTime` milliseconds from now; it also
    // holds while an in-level cinematic pauses the level.
    static engine::RoutineHandle Invoke(engine::Component* component, Action action, int levelTime);
    // Runs the action every `interval` seconds of game time, the first one interval after the start, until
    // the intervals add up to `time`; then the end action when one is given.
    static engine::RoutineHandle InvokeRepeating(engine::Component* component, Action action,
                                                 Action endAction, float interval, float time);
    // Stops every routine running on the component, delayed calls included.
    static void StopAllRoutines(engine::Component* component);
};

}  // namespace KTN

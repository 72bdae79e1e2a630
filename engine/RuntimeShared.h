#pragma once
// What the runtime's parts (engine/Runtime*.h) share: the clocks' slack and the guarded call of a hook.
#include <exception>

#include "engine/Component.h"

namespace engine::detail {

// Frame times are sums of floats: compare clocks with a little slack so 5 frames of 0.02 s make 0.1 s.
constexpr double kTimeEpsilon = 1e-6;

// The exception line of a hook that threw (`e` none when it threw no std::exception).
void LogHookFailure(const char* hook, Component* c, const std::exception* e);

// Calls a component's hook; what it throws is logged, and the frame goes on.
template <class F>
void CallHook(Component* c, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogHookFailure("hook", c, &e);
    } catch (...) {
        LogHookFailure("hook", c, nullptr);
    }
}

}  // namespace engine::detail

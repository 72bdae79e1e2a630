/*
 * Passes a component's switching on and off, and its routines, to the current runtime.
 */
#include "engine/Component.h"

#include "engine/Runtime.h"

namespace engine {

Component::Component() = default;
Component::~Component() = default;

void detail::SetKind(Component& component, const ComponentKind& kind) {
    // Only the address is kept, so the record must outlive the component, as the static one from
    // KindOf<T>() does.
    component.lifecycle.kind = &kind;
}

const ComponentKind* detail::KindOf(const Component& component) {
    return component.lifecycle.kind;
}

Transform* Component::GetTransform() const {
    return sceneObject ? sceneObject->GetTransform() : nullptr;
}

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    Runtime* runtime = Runtime::TryCurrent();
    // The flag is already stored by now; without a runtime or a registered object, no activation
    // follows from this call.
    if (!runtime || !sceneObject || !sceneObject->registered) return;
    if (value) {
        runtime->ActivateComponent(this);
    } else {
        runtime->DeactivateComponent(this);
    }
}

bool Component::IsActiveAndEnabled() const {
    // The last test keeps this false for a component that is switched on but whose OnEnabled has
    // not run yet.
    return enabled && sceneObject && sceneObject->ActiveInHierarchy() && lifecycle.enabledHooked;
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Runtime::Current().StartRoutine(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle& handle) {
    handle.Stop();
}

void Component::StopAllRoutines() {
    Runtime::Current().StopRoutinesOf(this);
}

namespace {
// The parameters are taken by value so that the coroutine keeps its own copies across the wait;
// references could dangle by then.
Routine DelayedCall(std::function<void()> action, float seconds) {
    co_await WaitForSeconds{seconds};
    action();
}
}  // namespace

RoutineHandle Component::InvokeAfter(std::function<void()> action, float seconds) {
    return StartRoutine(DelayedCall(std::move(action), seconds));
}

}  // namespace engine

#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "characters/SKState.h"
#include "engine/Routine.h"

// A state that does not update while one of its own routines runs. The routines run on the context (a
// component), so they stop with it; leaving the state stops them.
template <class T>
class SKRoutineState : public SKState<T> {
public:
    using SKState<T>::SKState;

    // Runs the routine on the context and records it until it completes.
    engine::RoutineHandle StartRoutine(engine::Routine routine) {
        engine::RoutineHandle handle = this->_context->StartRoutine(std::move(routine));
        if (handle.IsRunning()) runningRoutines.push_back(handle);
        return handle;
    }
    void StopRoutine(engine::RoutineHandle handle) {
        if (!handle) return;
        this->_context->StopRoutine(handle);
        std::erase(runningRoutines, handle);
    }
    void StopAllRoutines() {
        for (engine::RoutineHandle& handle : runningRoutines) this->_context->StopRoutine(handle);
        runningRoutines.clear();
    }

    // True when none of the state's routines is still running (finished ones are forgotten here).
    virtual bool ShouldUpdate() {
        std::erase_if(runningRoutines, [](const engine::RoutineHandle& h) { return !h.IsRunning(); });
        return runningRoutines.empty();
    }
    void DoUpdate(float deltaTime) override {
        if (ShouldUpdate()) this->update(deltaTime);
    }
    void end() override {
        StopAllRoutines();
        SKState<T>::end();
    }

    std::vector<engine::RoutineHandle> runningRoutines;
};

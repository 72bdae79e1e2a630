#pragma once
// The routines of a runtime and their waits, a part of engine::Runtime: each routine waiting is filed under
// its wait (next frame, a clock, a condition, the end of the frame, the next fixed step) and resumed when
// the frame reaches that point.
#include <memory>
#include <vector>

#include "engine/Runtime.h"

namespace engine {

class Runtime::Routines {
public:
    explicit Routines(Runtime& runtime) : runtime(runtime) {}

    RoutineHandle Start(Component* owner, Routine routine);
    void Stop(const std::shared_ptr<RoutineState>& state);
    void StopAllOf(Component* component);
    void Schedule(RoutineState* state);
    size_t PendingCount() const;

    // Next-frame waits first, then timers by due time (scaled time, then real time), then conditions, each
    // in the order they were filed.
    void RunFrameWaits();
    void RunEndOfFrameWaits() { RunWaiters(endOfFrameWaiters); }
    void RunFixedStepWaits() { RunWaiters(fixedWaiters); }
    // Lets go of every waiting routine (the runtime's end: their owners are gone).
    void Clear();

private:
    struct WaitList {
        std::vector<std::shared_ptr<RoutineState>> waiting;
        std::vector<std::shared_ptr<RoutineState>> batch;
    };
    // Routines waiting on one clock, as a heap by due time and then by the order they were filed.
    struct Timer {
        double due;
        uint64_t order;
        std::shared_ptr<RoutineState> state;
    };
    struct TimerQueue {
        std::vector<Timer> heap;
        std::vector<Timer> due;  // taken from the heap for this frame
        size_t stopped = 0;      // entries of routines stopped while filed here
    };

    void RunWaiters(WaitList& list);
    void RunTimers(TimerQueue& queue, double now);
    void FileTimer(TimerQueue& queue, std::shared_ptr<RoutineState> state);
    void DropStoppedTimers(TimerQueue& queue);
    bool Ready(RoutineState& state) const;
    void Finish(const std::shared_ptr<RoutineState>& state);
    void Resume(std::shared_ptr<RoutineState> state);

    Runtime& runtime;
    WaitList nextFrameWaiters;
    TimerQueue scaledTimers;
    TimerQueue realTimers;
    uint64_t timersFiled = 0;
    WaitList conditionWaiters;  // until, while and custom waits: asked every frame
    WaitList endOfFrameWaiters;
    WaitList fixedWaiters;
    RoutineState* resuming = nullptr;  // the routine being resumed now
};

}  // namespace engine

/*
 * Runs coroutines from wait to wait. Start and the wait passes hand a routine to Resume, which
 * runs it to its next suspension and then either finishes it or files it under the wait it asked
 * for. Stop destroys a suspended coroutine at once but leaves its entry where it was filed, so
 * every pass skips entries marked stopped or done.
 */
#include "engine/RuntimeRoutines.h"

#include <algorithm>
#include <exception>

#include "engine/LogCheck.h"
#include "engine/RuntimeShared.h"

namespace engine {

// End-of-frame and fixed-step waits ignore the frame number. The others need a later frame than
// the one they were queued in: queued in frame 10, a condition is first asked in frame 11.
bool Runtime::Routines::Ready(RoutineState& s) const {
    switch (s.wait) {
        case WaitKind::EndOfFrame:
            return true;
        case WaitKind::FixedStep:
            return runtime.time.fixedStepCount > s.queuedFixedStep;
        default:
            break;
    }
    if (runtime.time.frameCount <= s.queuedFrame) return false;
    switch (s.wait) {
        case WaitKind::Until:
            return s.condition();
        case WaitKind::While:
            return !s.condition();
        case WaitKind::Custom:
            return !s.custom->KeepWaiting();
        default:
            return true;
    }
}

void Runtime::Routines::RunWaiters(WaitList& list) {
    // Routines resumed below may file new waits in this same list. These go to `waiting` while the
    // loop walks `batch`, so the walk is not disturbed and a routine that waits again is not
    // resumed twice in one pass.
    list.batch.swap(list.waiting);
    for (auto& s : list.batch) {
        if (s->stopped || s->done) continue;
        bool ready = false;
        try {
            ready = Ready(*s);
        } catch (const std::exception& e) {
            Debug::Log(std::string("wait condition failed: ") + e.what(), LogType::Exception);
            // A condition that throws ends its own routine only; the rest of the batch still gets
            // its turn.
            Stop(s);
            continue;
        }
        if (!ready) {
            list.waiting.push_back(std::move(s));
            continue;
        }
        // The finished wait's condition is let go before the routine runs on and perhaps sets
        // another.
        if (s->condition) s->condition = nullptr;
        if (s->custom) s->custom.reset();
        Resume(std::move(s));
    }
    list.batch.clear();
}

// A timer not yet due costs nothing here but one look at its heap's top.
void Runtime::Routines::RunFrameWaits() {
    RunWaiters(nextFrameWaiters);
    RunTimers(scaledTimers, runtime.time.time);
    RunTimers(realTimers, runtime.time.realTime);
    RunWaiters(conditionWaiters);
}

namespace {
// Heap order: the top is the earliest due, and of equal due times the first filed.
constexpr auto kDueLater = [](const auto& a, const auto& b) {
    return a.due != b.due ? a.due > b.due : a.order > b.order;
};
}  // namespace

void Runtime::Routines::FileTimer(TimerQueue& queue, std::shared_ptr<RoutineState> state) {
    double due = state->until;
    queue.heap.push_back(Timer{due, timersFiled++, std::move(state)});
    std::push_heap(queue.heap.begin(), queue.heap.end(), kDueLater);
}

void Runtime::Routines::RunTimers(TimerQueue& queue, double now) {
    if (queue.heap.empty() || queue.heap.front().due > now + detail::kTimeEpsilon) return;
    // Every due timer is taken first: those the resumed routines file are due next frame at the earliest.
    std::vector<Timer> due;
    // Borrows the queue's storage, leaving the queue's own vector empty while routines run.
    due.swap(queue.due);
    while (!queue.heap.empty() && queue.heap.front().due <= now + detail::kTimeEpsilon) {
        std::pop_heap(queue.heap.begin(), queue.heap.end(), kDueLater);
        due.push_back(std::move(queue.heap.back()));
        queue.heap.pop_back();
    }
    for (Timer& timer : due) {
        RoutineState& s = *timer.state;
        if (s.stopped || s.done) {
            // The count can be 0 already: a routine stopped after it was taken into `due` is
            // counted too, and a heap rebuild during this loop resets the count.
            if (queue.stopped > 0) --queue.stopped;
            continue;
        }
        if (s.queuedFrame >= runtime.time.frameCount) {
            // Filed earlier in this frame: it waits for the next one, keeping its place.
            queue.heap.push_back(std::move(timer));
            std::push_heap(queue.heap.begin(), queue.heap.end(), kDueLater);
            continue;
        }
        Resume(std::move(timer.state));
    }
    due.clear();
    queue.due.swap(due);  // keeps its storage for the next frame
}

// With 64 stopped entries, a heap of 128 is rebuilt and one of 129 is left alone, so the cost of a
// rebuild is spread over many stops.
void Runtime::Routines::DropStoppedTimers(TimerQueue& queue) {
    // Stopped routines stay in the heap until due; once they are many, the heap is rebuilt without them.
    if (queue.stopped < 64 || queue.stopped * 2 < queue.heap.size()) return;
    std::erase_if(queue.heap, [](const Timer& t) { return t.state->stopped || t.state->done; });
    // Erasing from the middle breaks the heap order, which push_heap and pop_heap depend on.
    std::make_heap(queue.heap.begin(), queue.heap.end(), kDueLater);
    queue.stopped = 0;
}

// Runs the routine up to its first wait before returning, so the handle may name a routine that
// has already ended. An empty routine, a dead owner or an inactive object gives an empty handle.
RoutineHandle Runtime::Routines::Start(Component* owner, Routine routine) {
    if (routine.Empty() || !IsAlive(owner)) return {};
    ENGINE_FAIL_IF_V(!owner->GetSceneObject() || !owner->GetSceneObject()->ActiveInHierarchy(), {},
                     std::string("Routine couldn't be started because the object of ") + owner->TypeName() +
                         " is inactive");
    auto state = std::make_shared<RoutineState>();
    state->root = routine.Release();
    state->root.promise().root = state.get();
    state->current = state->root;
    state->owner = owner;
    // Listed with its owner before it first runs, so that code in the routine can already stop it
    // through the component.
    owner->routines.push_back(state);
    RoutineHandle handle(state);
    Resume(std::move(state));
    return handle;
}

// The state is taken by value: this reference keeps it alive while the coroutine runs, whatever
// happens to the lists it came from.
void Runtime::Routines::Resume(std::shared_ptr<RoutineState> state) {
    // Resumes nest when a routine starts another, so the outer one is put back afterwards.
    RoutineState* previousResuming = resuming;
    resuming = state.get();
    state->running = true;
    state->wait = WaitKind::None;
    state->current.resume();
    state->running = false;
    resuming = previousResuming;
    // A routine stopped during its own run was only marked by Stop; its coroutine is destroyed
    // here, now that it is suspended.
    if (state->stopped || state->done) {
        Finish(state);
        return;
    }
    Schedule(state.get());
    switch (state->wait) {
        case WaitKind::EndOfFrame:
            endOfFrameWaiters.waiting.push_back(std::move(state));
            break;
        case WaitKind::FixedStep:
            fixedWaiters.waiting.push_back(std::move(state));
            break;
        case WaitKind::Seconds:
            FileTimer(scaledTimers, std::move(state));
            break;
        case WaitKind::RealSeconds:
            FileTimer(realTimers, std::move(state));
            break;
        case WaitKind::Until:
        case WaitKind::While:
        case WaitKind::Custom:
            conditionWaiters.waiting.push_back(std::move(state));
            break;
        default:
            nextFrameWaiters.waiting.push_back(std::move(state));
            break;
    }
}

// Covers a routine that suspended without naming a wait: suspended in frame 7, it becomes ready in
// frame 8. A wait already set is left as it is.
void Runtime::Routines::Schedule(RoutineState* state) {
    if (state->wait == WaitKind::None) {
        state->wait = WaitKind::NextFrame;
        state->queuedFrame = runtime.time.frameCount;
    }
}

void Runtime::Routines::Finish(const std::shared_ptr<RoutineState>& state) {
    // Stop has already taken a stopped routine off its owner's list.
    if (!state->stopped && IsAlive(state->owner)) {
        auto& list = state->owner->routines;
        auto it = std::find(list.begin(), list.end(), state);
        if (it != list.end()) list.erase(it);
    }
    state->done = true;
    if (state->root) {
        auto root = state->root;
        // Emptied before the destruction, which runs the destructors of the coroutine's locals;
        // code reached from there finds no coroutine left to destroy.
        state->root = {};
        root.destroy();
    }
}

void Runtime::Routines::Stop(const std::shared_ptr<RoutineState>& state) {
    if (!state || state->done || state->stopped) return;
    if (IsAlive(state->owner)) {
        auto& list = state->owner->routines;
        auto it = std::find(list.begin(), list.end(), state);
        if (it != list.end()) list.erase(it);
    }
    state->stopped = true;
    // A coroutine cannot be destroyed while it executes. Resume does it once control comes back.
    if (state->running) return;
    if (state->root) {
        auto root = state->root;
        state->root = {};
        root.destroy();
    }
    // The timer's entry stays in the heap, so it is counted there. Entries in the wait lists need
    // no count: the next pass over their list drops them.
    if (state->wait == WaitKind::Seconds || state->wait == WaitKind::RealSeconds) {
        TimerQueue& queue = state->wait == WaitKind::Seconds ? scaledTimers : realTimers;
        ++queue.stopped;
        DropStoppedTimers(queue);
    }
}

void Runtime::Routines::StopAllOf(Component* component) {
    // Moved out first, because Stop erases from the owner's list and would otherwise disturb this
    // loop.
    auto list = std::move(component->routines);
    component->routines.clear();
    for (auto& s : list) {
        s->owner = nullptr;
        Stop(s);
    }
}

// Stopped entries linger until their pass, so they are filtered out. During a pass, routines taken
// out but not yet reached are not counted.
size_t Runtime::Routines::PendingCount() const {
    auto pending = [](const RoutineState& s) { return !s.stopped && !s.done; };
    size_t n = 0;
    for (auto* l : {&nextFrameWaiters, &conditionWaiters, &endOfFrameWaiters, &fixedWaiters})
        for (auto& s : l->waiting) n += pending(*s);
    for (auto* q : {&scaledTimers, &realTimers})
        for (auto& t : q->heap) n += pending(*t.state);
    return n;
}

void Runtime::Routines::Clear() {
    nextFrameWaiters = {};
    scaledTimers = {};
    realTimers = {};
    conditionWaiters = {};
    endOfFrameWaiters = {};
    fixedWaiters = {};
}

}  // namespace engine

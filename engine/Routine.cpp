/*
 * Runs routines as coroutines that can wait and can await one another. Nested routines share the
 * `RoutineState` of the outermost one through `root`: a wait records there what it waits for and
 * when it began, and `current` names the coroutine that is running or waiting. A nested routine
 * starts at once when awaited and passes control back to its awaiter when it ends.
 */
#include "engine/Routine.h"

#include <exception>
#include <stdexcept>

#include "engine/Log.h"
#include "engine/Runtime.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        // The old coroutine is destroyed before the new handle is taken, and `other` is emptied so
        // that the two do not destroy the same one.
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    RoutineState* root = p.root;
    // A nested routine that ends normally resumes its awaiter directly. After a failure `done` is
    // already set, so the awaiter is not resumed and control returns to whoever resumed the
    // routine.
    if (p.continuation && root && !root->done) {
        root->current = p.continuation;
        return p.continuation;
    }
    if (root) root->done = true;
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() noexcept {
    std::string what = "routine failed";
    try {
        // Rethrown to find out its type; anything not derived from `std::exception` keeps the
        // general text.
        throw;
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Debug::Log(what, LogType::Exception);
    // A failure ends the whole routine, the routines it is nested in included.
    if (root) root->done = true;
}

namespace {
Routine::WaitAwaiter Mark(RoutineState* root, WaitKind kind) {
    // Without a root there is nowhere to record the wait, and the runtime is not touched.
    if (root) {
        TimeState& t = Runtime::Current().Time();
        root->wait = kind;
        root->queuedFrame = t.frameCount;
        root->queuedFixedStep = t.fixedStepCount;
    }
    return {};
}
}  // namespace

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForNextFrame) {
    return Mark(root, WaitKind::NextFrame);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    // Kept as a point in time: a wait of 2.5 seconds begun at 10 ends at 12.5.
    if (root) root->until = Runtime::Current().Time().time + w.seconds;
    return Mark(root, WaitKind::Seconds);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    // Measured on `realTime`, so the wait kind has to tell which clock `until` belongs to.
    if (root) root->until = Runtime::Current().Time().realTime + w.seconds;
    return Mark(root, WaitKind::RealSeconds);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return Mark(root, WaitKind::EndOfFrame);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitForFixedStep) {
    return Mark(root, WaitKind::FixedStep);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
    // The condition is only stored here, not evaluated.
    if (root) root->condition = std::move(w.condition);
    return Mark(root, WaitKind::Until);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) {
    if (root) root->condition = std::move(w.condition);
    return Mark(root, WaitKind::While);
}

Routine::WaitAwaiter Routine::promise_type::await_transform(std::shared_ptr<CustomWait> w) {
    if (root) root->custom = std::move(w);
    return Mark(root, WaitKind::Custom);
}

Routine::NestedAwaiter Routine::promise_type::await_transform(Routine&& inner) {
    return NestedAwaiter(inner.Release());
}

bool Routine::NestedAwaiter::await_ready() noexcept {
    // An empty routine has nothing to run, so the awaiter goes on without suspending and
    // `await_suspend` can rely on a valid handle.
    return !inner;
}

std::coroutine_handle<> Routine::NestedAwaiter::await_suspend(Handle outer) noexcept {
    promise_type& p = inner.promise();
    // Linked before `inner` is resumed, since its first wait already records into the root and its
    // end needs the continuation.
    p.root = outer.promise().root;
    p.continuation = outer;
    if (p.root) p.root->current = inner;
    return inner;
}

void RoutineHandle::Stop() {
    // Stopping an empty handle, or a routine that is done or already stopped, does nothing.
    if (state && !state->done && !state->stopped) {
        if (Runtime* runtime = Runtime::TryCurrent()) runtime->StopRoutine(state);
    }
}

}  // namespace engine

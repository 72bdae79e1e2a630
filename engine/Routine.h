#pragma once
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>

namespace engine {

class Component;
class Runtime;

// Waits a routine can co_await. After the frame's OnFrame the runtime resumes, in this order: next-frame
// waits, waits on scaled then on real seconds (each by due time, equal ones in the order they began),
// then condition and custom waits; each in the order they began. A wait that begins in a frame ends in
// a later one at the earliest. A timer not yet due costs nothing per frame.
struct WaitForNextFrame {};
struct WaitForSeconds {
    float seconds;
};
struct WaitForSecondsRealtime {
    float seconds;
};
struct WaitForEndOfFrame {};
struct WaitForFixedStep {};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

// A custom wait: the routine goes on once KeepWaiting answers false. Checked after every OnFrame.
class CustomWait {
public:
    virtual ~CustomWait() = default;
    virtual bool KeepWaiting() = 0;
};

enum class WaitKind { None, NextFrame, Seconds, RealSeconds, EndOfFrame, FixedStep, Until, While, Custom };

struct RoutineState;

// A resumable routine (a C++20 coroutine). Started on a component it runs at once up to its first
// wait; awaited from another routine it runs nested and the outer one goes on when it ends.
//
// The compiler rule of nested routines: a nested routine takes named values, never temporaries. GCC 12
// does not handle a temporary made in the full expression of a `co_await` that suspends (its lifetime
// spans the suspension and the outer frame owns it) when the outer routine is stopped while the inner one
// waits: name the argument first, and pass the name.
//     const std::string label = GetName();      // not  co_await scenes.Load(GetName());
//     co_await scenes.Load(label);
// A routine's parameters are its own copies: take values or `Ref`s, not references to the caller's
// locals, which end before the routine does.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct WaitAwaiter {
        bool await_ready() noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) noexcept {}
        void await_resume() noexcept {}
    };

    struct NestedAwaiter {
        Handle inner;  // owned: destroyed with the awaiter, when the outer routine goes on or is destroyed
        explicit NestedAwaiter(Handle h) : inner(h) {}
        NestedAwaiter(NestedAwaiter&& o) noexcept : inner(o.inner) { o.inner = {}; }
        NestedAwaiter(const NestedAwaiter&) = delete;
        ~NestedAwaiter() {
            if (inner) inner.destroy();
        }
        bool await_ready() noexcept;
        std::coroutine_handle<> await_suspend(Handle outer) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        RoutineState* root = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;

        WaitAwaiter await_transform(WaitForNextFrame);
        WaitAwaiter await_transform(WaitForSeconds w);
        WaitAwaiter await_transform(WaitForSecondsRealtime w);
        WaitAwaiter await_transform(WaitForEndOfFrame);
        WaitAwaiter await_transform(WaitForFixedStep);
        WaitAwaiter await_transform(WaitUntil w);
        WaitAwaiter await_transform(WaitWhile w);
        WaitAwaiter await_transform(std::shared_ptr<CustomWait> w);
        template <class W, class = std::enable_if_t<std::is_base_of_v<CustomWait, std::decay_t<W>>>>
        WaitAwaiter await_transform(W&& w) {
            return await_transform(
                std::shared_ptr<CustomWait>(std::make_shared<std::decay_t<W>>(std::forward<W>(w))));
        }
        template <class W, class = std::enable_if_t<std::is_base_of_v<CustomWait, W>>>
        WaitAwaiter await_transform(std::shared_ptr<W> w) {
            return await_transform(std::shared_ptr<CustomWait>(std::move(w)));
        }
        NestedAwaiter await_transform(Routine&& inner);
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Empty() const { return !handle; }
    Handle Release() {
        Handle h = handle;
        handle = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

// What the scheduler keeps of one started routine.
struct RoutineState {
    Routine::Handle root;
    std::coroutine_handle<> current;  // innermost frame to resume
    Component* owner = nullptr;
    std::shared_ptr<void> ownerLife;  // keeps the owner's liveness record
    WaitKind wait = WaitKind::None;
    double until = 0.0;
    long long queuedFrame = 0;
    long long queuedFixedStep = 0;
    std::function<bool()> condition;
    std::shared_ptr<CustomWait> custom;
    bool running = false;
    bool stopped = false;
    bool done = false;
};

// Handle to a started routine; stopping through it ends the routine where it waits.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> s) : state(std::move(s)) {}
    // True while the routine has neither ended nor been stopped.
    bool IsRunning() const { return state && !state->done && !state->stopped; }
    void Stop();
    explicit operator bool() const { return state != nullptr; }
    bool operator==(const RoutineHandle& other) const { return state == other.state; }
    const std::shared_ptr<RoutineState>& State() const { return state; }

private:
    std::shared_ptr<RoutineState> state;
};

}  // namespace engine

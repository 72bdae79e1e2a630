#pragma once
#include <memory>
#include <type_traits>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "framework/GameEvent.h"
#include "framework/Listener.h"

namespace KTN {

namespace detail {
// How a wait keeps the payload of the latest raise: as it came, except that a pointer to an engine object
// is held weakly, so a payload destroyed after the raise reads as none instead of dangling.
template <class T>
struct HeldPayload {
    using Type = T;
    static const T& Read(const T& held) { return held; }
};
template <class X>
requires std::is_base_of_v<engine::Object, X>
struct HeldPayload<X*> {
    using Type = engine::Ref<X>;
    static X* Read(const Type& held) { return held.Get(); }
};
}  // namespace detail

// What both waits share: the event, the flag and a listener filed under the owner given at construction.
// The listener is a closure that checks the wait is still there, so a wait destroyed by an earlier listener
// of the same raise is skipped instead of being called after its end.
template <class Event, class... Payload>
class BasicWaitForEvent : public engine::CustomWait {
public:
    BasicWaitForEvent(const BasicWaitForEvent&) = delete;
    BasicWaitForEvent& operator=(const BasicWaitForEvent&) = delete;
    // Detaches the listener, so a raise never reaches a wait that is gone.
    ~BasicWaitForEvent() override {
        *alive = false;
        Dispose();
    }

    bool KeepWaiting() override { return !triggered; }
    // Detaches the listener; again, or after the owner dropped its listeners, it does nothing.
    virtual void Dispose() { myEvent.RemoveListener(listener); }
    // Re-arms: the next raise ends the next wait.
    void ResetEvent() { triggered = false; }

    Event& myEvent;
    bool triggered = false;

protected:
    // Fails while a registering block is open or without owner; nothing is attached then.
    template <class Wait>
    BasicWaitForEvent(Event& theEvent, const void* context, Wait* self)
        : myEvent(theEvent), listener([self, alive = alive](const Payload&... p) {
              if (*alive) self->OnEventTriggered(p...);
          }) {
        myEvent.AddListener(listener, context);
    }

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    Callback<Payload...> listener;
};

// A routine wait that ends once its event has been raised since the wait was made or last re-armed;
// `WaitForEvent<T1, T2>` also keeps the payload of the latest raise. Routines hold it in a shared pointer
// and `co_await` that, so that one wait can be re-armed and waited on again. The event must outlive the wait.
template <class T1, class T2 = void>
class WaitForEvent : public BasicWaitForEvent<T1, T2> {
    static_assert(std::is_base_of_v<GameEvent<T2>, T1>, "the event must carry the payload type");

public:
    // Listens to `theEvent` under owner `context`.
    WaitForEvent(T1& theEvent, const void* context) : BasicWaitForEvent<T1, T2>(theEvent, context, this) {}

    // The payload of the latest raise seen; kept by `ResetEvent`. An engine object destroyed since reads as
    // none.
    decltype(auto) GetParam() const { return detail::HeldPayload<T2>::Read(param); }
    void OnEventTriggered(const T2& p) {
        param = p;
        this->triggered = true;
    }

    typename detail::HeldPayload<T2>::Type param{};
};

template <class T>
class WaitForEvent<T, void> : public BasicWaitForEvent<T> {
    static_assert(std::is_base_of_v<GameEvent<>, T>, "the event must be an event without payload");

public:
    WaitForEvent(T& theEvent, const void* context) : BasicWaitForEvent<T>(theEvent, context, this) {}

    // Ends the wait at once, as if the event had been raised.
    void CancelWait() { this->triggered = true; }
    void OnEventTriggered() { this->triggered = true; }
};

}  // namespace KTN

#pragma once
#include <memory>
#include <type_traits>

#include "engine/Routine.h"
#include "framework/GameEvent.h"
#include "framework/Listener.h"

namespace KTN {

// A routine wait that ends once its event has been raised since the wait was made or last re-armed;
// `WaitForEvent<T1, T2>` also keeps the payload of the latest raise. Its listener is filed under the owner
// given to the constructor. Routines hold it in a shared pointer and `co_await` that, so that one wait
// can be re-armed and waited on again. The event must outlive the wait.
template <class T1, class T2 = void>
class WaitForEvent : public engine::CustomWait {
    static_assert(std::is_base_of_v<GameEvent<T2>, T1>, "the event must carry the payload type");

public:
    // Listens to `theEvent` under owner `context`; fails while a registering block is open or without owner.
    WaitForEvent(T1& theEvent, const void* context);
    WaitForEvent(const WaitForEvent&) = delete;
    WaitForEvent& operator=(const WaitForEvent&) = delete;
    // Detaches the listener, so a raise never reaches a wait that is gone.
    ~WaitForEvent() override;

    bool KeepWaiting() override { return !triggered; }
    // Detaches the listener; again, or after the owner dropped its listeners, it does nothing.
    virtual void Dispose() { myEvent.RemoveListener(listener); }
    // Re-arms: the next raise ends the next wait. The payload is kept.
    void ResetEvent() { triggered = false; }
    const T2& GetParam() const { return param; }
    void OnEventTriggered(const T2& p) {
        param = p;
        triggered = true;
    }

    T1& myEvent;
    T2 param{};
    bool triggered = false;

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    Callback<T2> listener;
};

template <class T>
class WaitForEvent<T, void> : public engine::CustomWait {
    static_assert(std::is_base_of_v<GameEvent<>, T>, "the event must be an event without payload");

public:
    WaitForEvent(T& theEvent, const void* context);
    WaitForEvent(const WaitForEvent&) = delete;
    WaitForEvent& operator=(const WaitForEvent&) = delete;
    ~WaitForEvent() override;

    bool KeepWaiting() override { return !triggered; }
    virtual void Dispose() { myEvent.RemoveListener(listener); }
    void ResetEvent() { triggered = false; }
    // Ends the wait at once, as if the event had been raised.
    void CancelWait() { triggered = true; }
    void OnEventTriggered() { triggered = true; }

    T& myEvent;
    bool triggered = false;

private:
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    Callback<> listener;
};

// The listener is a closure that checks the wait is still there: a wait destroyed by an earlier listener
// of the same raise is skipped instead of being called after its end.
template <class T1, class T2>
WaitForEvent<T1, T2>::WaitForEvent(T1& theEvent, const void* context)
    : myEvent(theEvent), listener([this, alive = alive](const T2& p) {
          if (*alive) OnEventTriggered(p);
      }) {
    myEvent.AddListener(listener, context);
}

template <class T1, class T2>
WaitForEvent<T1, T2>::~WaitForEvent() {
    *alive = false;
    Dispose();
}

template <class T>
WaitForEvent<T, void>::WaitForEvent(T& theEvent, const void* context)
    : myEvent(theEvent), listener([this, alive = alive] {
          if (*alive) OnEventTriggered();
      }) {
    myEvent.AddListener(listener, context);
}

template <class T>
WaitForEvent<T, void>::~WaitForEvent() {
    *alive = false;
    Dispose();
}

}  // namespace KTN

#pragma once
#include "framework/GameEvent.h"

// An event that raises a payload-less companion event after its own listeners. Only a raise through this
// type reaches the child; one through the plain `GameEvent<T>` does not.
template <class T>
class GameEventWithChild : public KTN::GameEvent<T> {
public:
    explicit GameEventWithChild(KTN::GameEvent<>& child) : child(child) {}

    // A failure of one of the event's own listeners ends the raise before the child.
    void Invoke(const T& p) {
        KTN::GameEvent<T>::Invoke(p);
        child.Invoke();
    }

    KTN::GameEvent<>& child;
};

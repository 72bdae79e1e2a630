#pragma once
#include "engine/Component.h"
#include "framework/GameEvent.h"

// A component that raises its event on request, from scene bindings such as animation events and buttons.
class SimpleEvent : public engine::Component {
public:
    const char* TypeName() const override { return "SimpleEvent"; }

    void Trigger();

    KTN::GameEvent<> simpleEvent;
};

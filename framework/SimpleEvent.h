#pragma once
#include "engine/Component.h"
#include "engine/TypeInfo.h"
#include "framework/GameEvent.h"

// A component that raises its event on request, from scene bindings such as animation events and buttons.
class SimpleEvent : public engine::Component {
public:
    ENGINE_TYPE(SimpleEvent, engine::Component)

    void Trigger();

    KTN::GameEvent<> simpleEvent;
};

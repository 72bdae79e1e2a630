#pragma once
#include <glm/fwd.hpp>
#include <string>

#include "framework/CatalogueEvents.h"
#include "framework/EventHolderFields.h"
#include "framework/GameEvent.h"
#include "framework/TypedEvents.h"

namespace KTN {

// The catalogue of the game's named events: one field per event, whose type fixes the payload. It is
// created once with the event system and never reassigned, so each event object lives for the whole run.
class EventHolder {
public:
    EventHolder();
    ~EventHolder();

#define KTN_EVENT_HOLDER_FIELD(Type, name) Type name;
    KTN_EVENT_HOLDER_FIELDS(KTN_EVENT_HOLDER_FIELD)
#undef KTN_EVENT_HOLDER_FIELD
};

}  // namespace KTN

#pragma once
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

// A logging object that listens to the catalogue's events; CheckListeningToAll tells, by an error line per
// event, which events it does not listen to. When it goes it drops every listener it registered.
class GameLog : public KTN::KTNComponent {
public:
    ENGINE_TYPE(GameLog, KTN::KTNComponent)
    void OnDestroyed() override;
    // "LOG is not listening to <event> please add it." for each catalogue event without a listener of
    // this object, in catalogue order.
    void CheckListeningToAll() const;
};

#pragma once
#include "engine/Component.h"
#include "engine/TypeInfo.h"

// The install-attribution manager of the splash scene, switched on after the consent step. In an edition
// without SDKs it writes a debug line and registers nothing.
class AttributionManager : public engine::Component {
public:
    ENGINE_TYPE(AttributionManager, engine::Component)

    void OnEnabled() override;
    void OnDisabled() override;

    // Whether its listeners are registered on the game's events.
    bool IsListening() const { return listening; }

private:
    bool listening = false;
};

#include "services/AttributionManager.h"

#include "app/data/Config.h"
#include "framework/GameEventSystem.h"
#include "framework/debug/DebugLogger.h"

void AttributionManager::OnEnabled() {
    if (const Config* config = Config::Existing(); config && config->isDisableSDKs) {
        DebugLogger::Log("AttributionManager: SDKs are disabled, no attribution events are sent");
        return;
    }
    // The attribution client and the game events it hears come with the publisher services.
    listening = true;
}

void AttributionManager::OnDisabled() {
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    listening = false;
}

/*
 * Registers the preset, window and phase base of the check lobby minigame with the engine's type
 * registry.
 */
#include "minigames/CheckLobby/CheckLobbyTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/CheckLobby/CheckMinigameWindow.h"

void RegisterCheckLobbyTypes(engine::TypeRegistry& registry) {
    registry.Register<CheckLobby::CheckMinigamePreset>();
    registry.Register<CheckLobby::CheckMinigameWindow>();
    registry.Register<CheckLobby::CheckState>();
}

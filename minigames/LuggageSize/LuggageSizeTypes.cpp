/*
 * Enters the preset, window, tap objects and animator states of the luggage size minigame in the
 * engine's type registry, with LuggageState, the shared base, ahead of the three states that
 * derive from it.
 */
#include "minigames/LuggageSize/LuggageSizeTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/LuggageSize/LuggageSizeMiniGameWindow.h"

void RegisterLuggageSizeTypes(engine::TypeRegistry& registry) {
    registry.Register<LuggageSizeMiniGame::LuggageSizeMiniGamePreset>();
    registry.Register<LuggageSizeMiniGame::LuggageSizeMiniGameWindow>();
    registry.Register<LuggageSizeMiniGame::ObjectToTapManager>();
    registry.Register<LuggageSizeMiniGame::ObjectToTap>();
    registry.Register<LuggageSizeMiniGame::LuggageState>();
    registry.Register<LuggageSizeMiniGame::LuggagePutInOrder>();
    registry.Register<LuggageSizeMiniGame::LuggageRotateCorrectly>();
    registry.Register<LuggageSizeMiniGame::LuggageVictory>();
}

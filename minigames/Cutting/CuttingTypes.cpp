/*
 * Enters the cutting game's preset, window, two states and two components in the registry that the
 * caller passes in, and keeps nothing itself.
 */
#include "minigames/Cutting/CuttingTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/Cutting/CuttingMinigameWindow.h"
#include "minigames/Cutting/CuttingObjects.h"

void RegisterCuttingTypes(engine::TypeRegistry& registry) {
    registry.Register<CuttingMiniGame::CuttingMinigamePreset>();
    registry.Register<CuttingMiniGame::CuttingMinigameWindow>();
    registry.Register<CuttingMiniGame::CuttingState>();
    registry.Register<CuttingMiniGame::CuttingVictoryState>();
    registry.Register<CuttingMiniGame::KnifeDraggable>();
    registry.Register<CuttingMiniGame::ThrowableCuttingObject>();
}

/*
 * Puts the basket game's preset, window, grid, piece, container and phase types into the caller's
 * registry. GridSize and the preset's Item are not registered: they are plain structs, described
 * as fields of their owners.
 */
#include "minigames/Basket/BasketTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/Basket/BasketMinigameWindow.h"

void RegisterBasketTypes(engine::TypeRegistry& registry) {
    registry.Register<BasketMiniGame::BasketMinigamePreset>();
    registry.Register<BasketMiniGame::BasketMinigameWindow>();
    registry.Register<BasketMiniGame::GridCell>();
    registry.Register<BasketMiniGame::BasketGrid>();
    registry.Register<BasketMiniGame::Draggable>();
    registry.Register<BasketMiniGame::DraggableContainer>();
    registry.Register<BasketMiniGame::BasketState>();
    registry.Register<BasketMiniGame::FillBasketState>();
    registry.Register<BasketMiniGame::BasketVictoryState>();
}

/*
 * Registers the restock shelf window, its item container and its three animator state classes with
 * the registry passed in, the base state ahead of the two derived from it.
 */
#include "minigames/RestockShelf/RestockShelfTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/RestockShelf/RestockShelfMinigameWindow.h"

void RegisterRestockShelfTypes(engine::TypeRegistry& registry) {
    registry.Register<RestockShelfMiniGame::RestockShelfMinigameWindow>();
    registry.Register<RestockShelfMiniGame::RestockShelfDraggableContainer>();
    registry.Register<RestockShelfMiniGame::RestockShelfState>();
    registry.Register<RestockShelfMiniGame::RestockShelfDraggingState>();
    registry.Register<RestockShelfMiniGame::RestockShelfVictoryState>();
}

/*
 * Puts the drag minigame's types, and the window of the cocktail minigame, into the registry the
 * caller passes in. Each type takes its own explicit call, so a new one needs a line here.
 */
#include "minigames/Drag/DragTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/Drag/DragDraggable.h"
#include "minigames/Drag/DragMinigameWindow.h"

void RegisterDragTypes(engine::TypeRegistry& registry) {
    registry.Register<DragMiniGame::DragMinigamePreset>();
    registry.Register<DragMiniGame::DragMinigameWindow>();
    registry.Register<DragMiniGame::DragDraggable>();
    registry.Register<DragMiniGame::DragDraggableContainer>();
    registry.Register<DragMiniGame::DragReceiver>();
    registry.Register<DragMiniGame::DragState>();
    registry.Register<DragMiniGame::DragDraggingState>();
    registry.Register<DragMiniGame::DragVictoryState>();
    registry.Register<DecoCocktailMiniGame::DecoCocktailMinigameWindow>();
}

/*
 * Adds the find-item preset, window and phase types to the type registry that the caller passes
 * in.
 */
#include "minigames/FindItem/FindItemTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/FindItem/FindItemMinigame.h"

void RegisterFindItemTypes(engine::TypeRegistry& registry) {
    registry.Register<FindItemMinigame::FindItemMinigamePreset>();
    registry.Register<FindItemMinigame::FindItemMinigameWindow>();
    registry.Register<FindItemMinigame::FindItemState>();
}

/*
 * Enters the blending game's window and its draggable ingredient in the type registry, one call
 * per type.
 */
#include "minigames/CocktailBlend/CocktailBlendTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/CocktailBlend/CocktailBlendMinigameWindow.h"

void RegisterCocktailBlendTypes(engine::TypeRegistry& registry) {
    registry.Register<CocktailBlendGame::CocktailBlendMinigameWindow>();
    registry.Register<CocktailBlendGame::CocktailBlendDraggable>();
}

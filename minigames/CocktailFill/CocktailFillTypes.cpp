/*
 * Enters the fill game's preset, window, state and hold button in the type registry, one call per
 * type.
 */
#include "minigames/CocktailFill/CocktailFillTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/CocktailFill/CocktailFillMinigameWindow.h"
#include "minigames/CocktailFill/HoldButton.h"

void RegisterCocktailFillTypes(engine::TypeRegistry& registry) {
    registry.Register<CocktailFillMinigamePreset>();
    registry.Register<CocktailFillMinigameWindow>();
    registry.Register<CocktailFillState>();
    registry.Register<HoldButton>();
}

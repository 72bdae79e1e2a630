/*
 * Enters the belt game's preset, window, belt parts and animator states in the type registry, one
 * call per type declared in the folder's two class headers; a type added there needs its own line
 * here.
 */
#include "minigames/CloseTheBelt/CloseTheBeltTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/CloseTheBelt/Belt.h"
#include "minigames/CloseTheBelt/CloseTheBeltMinigameWindow.h"

void RegisterCloseTheBeltTypes(engine::TypeRegistry& registry) {
    registry.Register<CloseTheBeltMinigame::CloseTheBeltPreset>();
    registry.Register<CloseTheBeltMinigame::CloseTheBeltMinigameWindow>();
    registry.Register<CloseTheBeltMinigame::Belt>();
    registry.Register<CloseTheBeltMinigame::Buckle>();
    registry.Register<CloseTheBeltMinigame::BeltStrip>();
    registry.Register<CloseTheBeltMinigame::CloseTheBeltState>();
    registry.Register<CloseTheBeltMinigame::MoveTheBuckleState>();
    registry.Register<CloseTheBeltMinigame::TightenTheBeltState>();
    registry.Register<CloseTheBeltMinigame::CloseTheBeltVictoryState>();
}

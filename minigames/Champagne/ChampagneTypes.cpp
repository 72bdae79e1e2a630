/*
 * Enters the champagne game's marker asset, preset, window, glass and animator phases in the
 * engine's type registry. FillData is not registered because it has no engine type of its own and
 * is described as part of ChampagnePreset.
 */
#include "minigames/Champagne/ChampagneTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/Champagne/ChampagneMiniGameWindow.h"
#include "minigames/Champagne/Glass.h"

void RegisterChampagneTypes(engine::TypeRegistry& registry) {
    registry.Register<ChampagneMiniGame::FillRange>();
    registry.Register<ChampagneMiniGame::ChampagnePreset>();
    registry.Register<ChampagneMiniGame::ChampagneMiniGameWindow>();
    registry.Register<ChampagneMiniGame::Glass>();
    registry.Register<ChampagneMiniGame::ChampagneState>();
    registry.Register<ChampagneMiniGame::PreparingGlassState>();
    registry.Register<ChampagneMiniGame::FillGlassState>();
    registry.Register<ChampagneMiniGame::DestroyGlassState>();
    registry.Register<ChampagneMiniGame::ThrowAwayState>();
    registry.Register<ChampagneMiniGame::ChampagneVictoryState>();
}

/*
 * Registers the latte art drawings, the bottle, lime and frog classes built on them, and the
 * preset, window and animator phases of the game. Each type has one Register call, and base types
 * stand ahead of the types listed here that derive from them.
 */
#include "minigames/LatteArt/LatteArtTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/LatteArt/LatteArtDrawing.h"
#include "minigames/LatteArt/LatteArtMiniGame.h"

void RegisterLatteArtTypes(engine::TypeRegistry& registry) {
    registry.Register<LatteArtMiniGame::LatteArtDrawing>();
    registry.Register<LatteArtMiniGame::LatteArtDrawingPointer>();
    registry.Register<BottleOpenMiniGame::BottleOpenDrawing>();
    registry.Register<LimePressMiniGame::LimePressDrawing>();
    registry.Register<FrogPlumbMinigame::FrogPlumbDrawning>();
    registry.Register<FrogPlumbMinigame::FrogPlumbActivator>();
    registry.Register<LatteArtMinigame::LatteArtMiniGamePreset>();
    registry.Register<LatteArtMinigame::LatteArtMiniGameWindow>();
    registry.Register<LatteArtMinigame::LatteArtState>();
    registry.Register<LatteArtMinigame::LatteArtDrawState>();
    registry.Register<LatteArtMinigame::LatteArtVictoryState>();
}

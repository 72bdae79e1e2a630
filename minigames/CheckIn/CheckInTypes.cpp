/*
 * Registers the check-in node, drawing, preset, window and state types with the engine's type
 * registry; mind the two qualifiers, CheckInMiniGame and CheckInMinigame, which differ only in the
 * case of one letter.
 */
#include "minigames/CheckIn/CheckInTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/CheckIn/CheckInDrawing.h"
#include "minigames/CheckIn/CheckInMiniGame.h"
#include "minigames/CheckIn/CheckInNode.h"

void RegisterCheckInTypes(engine::TypeRegistry& registry) {
    registry.Register<CheckInNode>();
    registry.Register<CheckInMiniGame::CheckInDrawing>();
    registry.Register<CheckInMinigame::CheckInMiniGamePreset>();
    registry.Register<CheckInMinigame::CheckInMiniGameWindow>();
    registry.Register<CheckInMinigame::CheckInState>();
    registry.Register<CheckInMinigame::CheckInDrawState>();
    registry.Register<CheckInMinigame::CheckInVictoryState>();
}

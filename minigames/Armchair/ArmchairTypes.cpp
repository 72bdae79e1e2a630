/*
 * Hands the armchair game's preset, window, chair and phase types to the caller's registry in one
 * call; it creates none of them and touches nothing but that registry.
 */
#include "minigames/Armchair/ArmchairTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/Armchair/Armchair.h"
#include "minigames/Armchair/ArmchairMinigameWindow.h"

void RegisterArmchairTypes(engine::TypeRegistry& registry) {
    registry.Register<ArmchairMiniGame::ArmchairPreset>();
    registry.Register<ArmchairMiniGame::ArmchairMinigameWindow>();
    registry.Register<ArmchairMiniGame::Armchair>();
    registry.Register<ArmchairMiniGame::ArmchairState>();
    registry.Register<ArmchairMiniGame::SetArmchairPositionState>();
    registry.Register<ArmchairMiniGame::ArmchairVictoryState>();
}

/*
 * Enters the minigame's preset, components, window and animator states, their shared base state
 * included, into the registry it is given; each class must be complete here, so the minigame's own
 * header is included as well.
 */
#include "minigames/SafetyInstructions/SafetyInstructionsTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/SafetyInstructions/SafetyInstructionMiniGame.h"

void RegisterSafetyInstructionsTypes(engine::TypeRegistry& registry) {
    registry.Register<SafetyInstructions::SafetyInstructionPreset>();
    registry.Register<SafetyInstructions::PostIt>();
    registry.Register<SafetyInstructions::SafetyInstruction>();
    registry.Register<SafetyInstructions::SafetyInstructionWindow>();
    registry.Register<SafetyInstructions::SafetyInstructionState>();
    registry.Register<SafetyInstructions::SafetyInstructionPlayState>();
    registry.Register<SafetyInstructions::SafetyInstructionVictory>();
}

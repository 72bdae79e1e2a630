/*
 * Registers the tutorial and its hint balloon with the registry that the caller passes in.
 */
#include "minigames/MinigameTypes.h"

#include "engine/TypeRegistry.h"
#include "minigames/MinigameTutorial.h"
#include "minigames/MinigameTutorialHintBalloon.h"

void RegisterMinigameTypes(engine::TypeRegistry& registry) {
    registry.Register<MinigameTutorial>();
    registry.Register<MinigameTutorialHintBalloon>();
}

/*
 * Makes the tutorial component and its balloon known to the type registry passed in by the caller.
 */
#include "level/hints/MinigameTutorialTypes.h"

#include "engine/TypeRegistry.h"
#include "level/hints/MinigameTutorial.h"
#include "level/hints/MinigameTutorialHintBalloon.h"

void RegisterMinigameTutorialTypes(engine::TypeRegistry& registry) {
    registry.Register<MinigameTutorial>();
    registry.Register<MinigameTutorialHintBalloon>();
}

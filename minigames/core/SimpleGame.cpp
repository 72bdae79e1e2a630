/*
 * Takes the gain from the shared game parameters, or 3 without them.
 */
#include "minigames/core/SimpleGame.h"

#include "app/data/GameParameters.h"

int SimpleGame::GetMaxMoodGain() const {
    const GameParameters* parameters = GameParameters::Instance();
    return parameters ? parameters->maxMoodGainForSimpleGame : 3;
}

/*
 * Reads the mood gain limit from the game parameters, or 3 without them.
 */
#include "minigames/SimpleGame.h"

#include "app/GameParameters.h"

int SimpleGame::GetMaxMoodGain() const {
    const GameParameters* parameters = GameParameters::Instance();
    return parameters ? parameters->maxMoodGainForSimpleGame : 3;
}

#pragma once
#include "engine/TypeInfo.h"
#include "minigames/core/ResultGame.h"

// A simple game definition: a sequence of gestures.
class SimpleGame : public ResultGame {
public:
    ENGINE_TYPE(SimpleGame, ResultGame)
    // The game parameters' simple-game gain.
    int GetMaxMoodGain() const override;
};

#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

// The asset base of anything a station or service can start: a minigame or a gesture sequence.
class ResultGame : public engine::Asset {
public:
    ENGINE_TYPE(ResultGame, engine::Asset)
    // The hearts the game can give.
    virtual int GetMaxMoodGain() const = 0;
};

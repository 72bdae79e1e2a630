#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

// A minigame definition asset with its window template and the result of its latest play.
class MiniGame : public engine::Asset {
public:
    ENGINE_TYPE(MiniGame, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    // The minigame runs as a challenge minigame: the level clock keeps running during it.
    bool isChallenge = false;
    // The final score of the latest play, read on `miniGameFinished`.
    int FinalScore = 0;
};

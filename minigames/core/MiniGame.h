#pragma once
#include "engine/TypeInfo.h"
#include "minigames/core/ResultGame.h"

// A minigame definition asset with its window template and the result of its latest play.
class MiniGame : public ResultGame {
public:
    ENGINE_TYPE(MiniGame, ResultGame)
    void Describe(engine::FieldVisitor& visitor) override;
    // The hearts a play can earn.
    int GetMaxMoodGain() const override { return maxMoodGain; }
    // One game is another when their asset names are equal (variants of a game share the name).
    static bool SameGame(const MiniGame* a, const MiniGame* b);

    // The minigame runs as a challenge minigame: the level clock keeps running during it.
    bool isChallenge = false;
    // The final score of the latest play, read on `miniGameFinished`.
    int FinalScore = 0;
    // The hearts won in the latest play, read on `miniGameFinished`.
    int SucceedEventScore = 0;
    int maxMoodGain = 3;
};

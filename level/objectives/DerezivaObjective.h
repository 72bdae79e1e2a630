#pragma once
#include <memory>
#include <string>

#include "engine/TypeInfo.h"
#include "level/PhoneObjective.h"
#include "stations/StartGame.h"

class MiniGame;
class StartGameWithClient;

// The phone's photo app: each answered ring plays the photo minigame; the first won game succeeds, a
// failed one makes the phone ring again. One step per in-level playable of the level.
class DerezivaObjective : public PhoneObjective {
public:
    ENGINE_TYPE(DerezivaObjective, PhoneObjective)
    DerezivaObjective();
    ~DerezivaObjective() override;
    void Describe(engine::FieldVisitor& visitor) override;

    void OnEnabled() override;
    int MaxCount() const override { return Steps; }
    // One step per in-level playable of the level; without a photo game the objective stays idle.
    bool CountSteps(const LevelBalancing* level) override;
    // The pick-up, then the photo game.
    engine::Routine Work(CharacterBehaviour* worker) override;
    // The end of the game this objective started: the photo finish with its result.
    void OnMinigameFinished(MiniGame* game);
    void OnMinigameSuccess(int score);

    StartGame resultGame;
    std::unique_ptr<StartGameWithClient> aGame;
    bool isSucceeded = false;
    std::string minigamePlayed;

private:
    // Success: gauge, likes, done. Failure: the phone rings again.
    void DerezivaFinishWork(bool isSuccess);
};

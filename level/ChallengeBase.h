#pragma once
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"

class LevelComposition;

// The objective of a challenge level: on `startOfShift` it checks the level is a challenge, initialises,
// plays its count-down ("3", "2", "1", or the start-of-service message without one), then runs its kind's
// game (Play) until `levelFinished` clears `isRunning`; the kind then raises `challengeFinished`, which the
// shift waits for before its end-of-challenge popup. In a level that is not a challenge an error dialog
// shows and nothing runs.
class ChallengeBase : public BaseObjective {
public:
    ENGINE_TYPE(ChallengeBase, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;

    // The base's step, then `startOfShift` and `levelFinished`, owned by the challenge.
    void OnEnabled() override;
    void OnDisabled() override;
    int MaxCount() const override { return 0; }

    void OnStart(LevelComposition* levelCompo);
    void OnEnd();
    void SendFinishedEvent();
    // The kind's game; the base raises `challengeFinished` at once.
    virtual engine::Routine Play(LevelComposition* level);
    bool IsRunning() const { return isRunning; }

    bool playCountDown = true;
    bool isRunning = false;

protected:
    engine::Routine CountDown(LevelComposition* levelCompo);
};

#pragma once
#include "engine/TypeInfo.h"
#include "stations/GameButton.h"

// The base of every level objective: a tappable button with a gauge, progress events and an end rule.
class BaseObjective : public GameButton {
public:
    ENGINE_TYPE(BaseObjective, GameButton)
    void Describe(engine::FieldVisitor& visitor) override;

    bool IsSuccessfull() const { return isSuccessfull; }
    bool IsFinished() const { return isFinished; }

    // Score added when the objective ends with success; also shown in the end message.
    int scoreForObjective = 50;
    // Score added at each progress step and shown with the progress message.
    int scoreForProgress = 0;

protected:
    bool isSuccessfull = false;
    bool isFinished = false;
};

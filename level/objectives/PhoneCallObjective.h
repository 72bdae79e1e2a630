#pragma once
#include "engine/TypeInfo.h"
#include "level/PhoneObjective.h"
#include "level/objectives/BaseObjectiveSettings.h"

class FacialExpression;

// A level's number of calls for the phone call objective.
class PhoneCallObjectiveSettings : public BaseObjectiveSettings {
public:
    ENGINE_TYPE(PhoneCallObjectiveSettings, BaseObjectiveSettings)
    void Describe(engine::FieldVisitor& visitor) override;
    int GetObjectiveSteps() const override { return CallsNumber; }

    int CallsNumber = 4;
};

// The phone rings for calls: each answered call is the hero's work animation for its duration (game time),
// one step; no likes are earned. After the last call the hero may take an expression, and it succeeds.
class PhoneCallObjective : public PhoneObjective {
public:
    ENGINE_TYPE(PhoneCallObjective, PhoneObjective)
    void Describe(engine::FieldVisitor& visitor) override;

    int MaxCount() const override { return Steps; }
    // The level's CallsNumber when its settings are the call kind's, else defaultCallsNumber.
    bool CountSteps(const LevelBalancing* level) override;
    engine::Routine Work(CharacterBehaviour* worker) override;

    int defaultCallsNumber = 4;
    FacialExpression* heroExpressionOnCompleteEvent = nullptr;
};

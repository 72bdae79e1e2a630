#pragma once
#include <typeindex>

#include "characters/WorkState.h"
#include "level/BaseObjective.h"

class WorkOnObjectiveState;

// The hero's work on an objective, with a copy of the objective's work animation; it selects
// WorkOnObjectiveState.
class WorkOnObjectiveStateParam : public WorkStateParam<BaseObjective> {
public:
    explicit WorkOnObjectiveStateParam(BaseObjective* objective);
    WorkOnObjectiveStateParam(BaseObjective* objective, const TimedAnimation& animation);
};

// The hero's work on an objective: the work animation plays for as long as the objective's Work routine
// runs. It may not be interrupted: taps queued meanwhile wait until the work ends.
class WorkOnObjectiveState : public WorkState<BaseObjective> {
public:
    std::type_index GetStateType() const override { return typeid(WorkOnObjectiveState); }
    bool IsInteruptible() override { return false; }
    // The animation on, the objective's Work to its end, then the animation off, waited.
    engine::Routine WaitForEndOfWork() override;
};

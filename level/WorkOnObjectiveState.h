#pragma once
#include <typeindex>

#include "characters/WorkState.h"
#include "level/BaseObjective.h"

class WorkOnObjectiveState;

// The hero's work on an objective; it selects WorkOnObjectiveState.
class WorkOnObjectiveStateParam : public WorkStateParam<BaseObjective> {
public:
    WorkOnObjectiveStateParam(BaseObjective* objective, const TimedAnimation& animation);
};

// The hero's work on an objective. Unlike the other work states, a tap may interrupt it.
class WorkOnObjectiveState : public WorkState<BaseObjective> {
public:
    std::type_index GetStateType() const override { return typeid(WorkOnObjectiveState); }
    bool IsInteruptible() override { return true; }
};

// An objective of deliveries that the hero works on.
class DeliveryObjective : public BaseObjective {
public:
    ENGINE_TYPE(DeliveryObjective, BaseObjective)
};

// An objective that asks for the hero's attention.
class RequestAttentionObjective : public BaseObjective {
public:
    ENGINE_TYPE(RequestAttentionObjective, BaseObjective)
};

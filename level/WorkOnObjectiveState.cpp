#include "level/WorkOnObjectiveState.h"

WorkOnObjectiveStateParam::WorkOnObjectiveStateParam(BaseObjective* objective,
                                                     const TimedAnimation& animation)
    : WorkStateParam<BaseObjective>(objective, animation) {
    stateType = typeid(WorkOnObjectiveState);
}

/*
 * Runs the hero's work on an objective: the animation starts, the objective's own routine is
 * awaited, then the stopping of the animation. The parameter object carries the objective and the
 * animation, and names the state to enter through stateType.
 */
#include "level/WorkOnObjectiveState.h"

#include "characters/CharacterBehaviour.h"
#include "characters/TimedAnimationPlayer.h"
#include "characters/WorkStateImpl.h"
#include "level/objectives/DeliveryObjective.h"
#include "level/objectives/RequestAttentionObjective.h"

// The hero's work states of the objectives, made here where the objective kinds are complete; the level
// adds them to the hero's machine (level/GameLevelHost.cpp).
template class WorkState<BaseObjective>;
template class WorkState<DeliveryObjective>;
template class WorkState<RequestAttentionObjective>;

WorkOnObjectiveStateParam::WorkOnObjectiveStateParam(BaseObjective* objective)
    : WorkOnObjectiveStateParam(objective, objective ? objective->workAnimation : TimedAnimation()) {}

WorkOnObjectiveStateParam::WorkOnObjectiveStateParam(BaseObjective* objective,
                                                     const TimedAnimation& animation)
    : WorkStateParam<BaseObjective>(objective, animation) {
    // Set in the body, after the base constructor, so this value is the one that stays.
    stateType = typeid(WorkOnObjectiveState);
}

engine::Routine WorkOnObjectiveState::WaitForEndOfWork() {
    // A copy held across both waits, so Stop receives the same animation that was started.
    const TimedAnimation animation = myParam->animation;
    Character* character = _context->GetCharacter();
    TimedAnimationPlayer::StartPlayOn(animation, character);
    // Without an objective the animation is started and then stopped at once.
    if (BaseObjective* objective = myParam->Button()) {
        engine::Routine work = objective->Work(_context);
        co_await std::move(work);
    }
    engine::Routine stop = TimedAnimationPlayer::Stop(animation, character, {});
    co_await std::move(stop);
}

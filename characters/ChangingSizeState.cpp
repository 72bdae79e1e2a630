/*
 * Turns an animator state's progress into a size and raises it on every phase update and again on
 * exit, so listeners also get the closing value.
 */
#include "characters/ChangingSizeState.h"

#include <algorithm>

#include "engine/AnimatorStateInfo.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

float ChangingSizeState::SizeOf(const engine::AnimatorStateInfo& state) {
    const float t = std::clamp(state.normalizedTime, 0.0f, 1.0f);
    // At time 0.25 a forward state gives 0.75; speed zero or below gives 0.25.
    return state.speed > 0.0f ? 1.0f - t : t;
}

void ChangingSizeState::OnPhaseUpdate(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& state,
                                      int /*layer*/) {
    KTN::GameEventSystem::Events().pauseMenuChangeSize.Invoke(SizeOf(state));
}

void ChangingSizeState::OnPhaseExit(engine::Animator& /*animator*/, const engine::AnimatorStateInfo& state,
                                    int /*layer*/) {
    KTN::GameEventSystem::Events().pauseMenuChangeSize.Invoke(SizeOf(state));
}

#pragma once
#include "engine/StateMachineBehaviour.h"
#include "engine/TypeInfo.h"

// On an animator state that resizes the pause menu: raises pauseMenuChangeSize with the state's progress,
// reversed while it plays forward.
class ChangingSizeState : public engine::StateMachineBehaviour {
public:
    ENGINE_TYPE(ChangingSizeState, engine::StateMachineBehaviour)
    void OnPhaseUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state,
                       int layer) override;
    void OnPhaseExit(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layer) override;

    // 1 - t while the state plays forward, t otherwise, t being its normalized time clamped to 0 .. 1.
    static float SizeOf(const engine::AnimatorStateInfo& state);
};

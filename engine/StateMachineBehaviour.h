#pragma once
#include <memory>
#include <string_view>

#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {

class Animator;
struct AnimatorStateInfo;

// Code attached to an animator state. A controller holds one of each listed behaviour as loaded; every
// animator plays with copies of its own (fields copied from the controller's), so what one sets on its
// behaviours reaches no other animator. Kinds derive from it and register as engine types.
class StateMachineBehaviour : public Object {
public:
    ENGINE_TYPE(StateMachineBehaviour, Object)
    // A new behaviour of the registered behaviour type `type`; none for any other name.
    static std::unique_ptr<StateMachineBehaviour> Create(std::string_view type);

    // The animator enters the state (at a cut, or at the start of a blend into it).
    virtual void OnPhaseEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    // Each update in the state, after its time has advanced.
    virtual void OnPhaseUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    // Each update at the animator's movement step, after every OnPhaseUpdate.
    virtual void OnPhaseMove(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    // The animator leaves the state (at a cut, or at the end of a blend out of it).
    virtual void OnPhaseExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

}  // namespace engine

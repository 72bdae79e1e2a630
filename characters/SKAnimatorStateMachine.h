#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

#include "characters/StateBase.h"
#include "characters/StateTable.h"
#include "engine/Animator.h"
#include "engine/AnimatorStateInfo.h"
#include "framework/GameEvent.h"

template <class T>
class SKAnimatorStateMachine;

// A state of an SKAnimatorStateMachine<T>, bound to an animator state by its full-path hash (0: any).
template <class T>
class SKAnimatorState : public StateBase<SKAnimatorStateMachine<T>, T> {
public:
    SKAnimatorState() = default;
    explicit SKAnimatorState(int animatorStateHash)
        : StateBase<SKAnimatorStateMachine<T>, T>(animatorStateHash) {}
    // Hashed as the animator hashes state names.
    explicit SKAnimatorState(std::string_view animatorStateName)
        : StateBase<SKAnimatorStateMachine<T>, T>(engine::Animator::StringToHash(animatorStateName)) {}

    virtual void update(float deltaTime, const engine::AnimatorStateInfo& stateInfo) = 0;
};

// The animator-driven state machine: a state with a hash waits while the animator's current state on
// layer 0 is another one. It keeps no previous state and no elapsed time.
template <class T>
class SKAnimatorStateMachine final {
public:
    using State = SKAnimatorState<T>;

    // A null initial state leaves the machine without a current state until the first change.
    SKAnimatorStateMachine(engine::Animator* animator, T* context, std::shared_ptr<State> initialState)
        : _context(context), animator(animator) {
        if (!initialState) return;
        addState(initialState);
        _currentState = std::move(initialState);
        _currentState->begin();
    }
    SKAnimatorStateMachine(const SKAnimatorStateMachine&) = delete;
    SKAnimatorStateMachine& operator=(const SKAnimatorStateMachine&) = delete;

    // Stores the state under its run-time type, replacing any stored there.
    void addState(std::shared_ptr<State> state) {
        state->setMachineAndContext(this, _context);
        const std::type_index key = typeid(*state);
        _states.Put(key, std::move(state));
    }

    void update(float deltaTime) {
        if (!_currentState) return;
        const engine::AnimatorStateInfo info =
            animator ? animator->GetCurrentAnimatorStateInfo(0) : engine::AnimatorStateInfo{};
        if (_currentState->_animatorStateHash != 0 && _currentState->_animatorStateHash != info.fullPathHash)
            return;
        State* reasoning = _currentState.get();
        reasoning->reason();
        if (_currentState.get() == reasoning) reasoning->update(deltaTime, info);
    }

    template <class R>
    R* changeState() {
        const std::type_index key = typeid(R);
        if (_currentState && std::type_index(typeid(*_currentState)) == key)
            return static_cast<R*>(_currentState.get());
        std::shared_ptr<State> next = _states.Get(key);
        if (_currentState) _currentState->end();
        _currentState = std::move(next);
        _currentState->begin();
        onStateChanged.Invoke();
        return static_cast<R*>(_currentState.get());
    }

    State* currentState() const { return _currentState.get(); }

    T* _context;
    KTN::GameEvent<> onStateChanged;
    engine::Animator* animator;

private:
    std::shared_ptr<State> _currentState;
    StateTable<State> _states;
};

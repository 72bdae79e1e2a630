#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

#include "characters/SKState.h"
#include "characters/StateTable.h"
#include "framework/GameEvent.h"

// The character state machine: one state object per state type, keyed by the state's GetStateType().
// A change hands the parameter to the state its stateType names. Updating allocates nothing.
template <class T>
class SKStateMachine final {
public:
    using State = SKState<T>;
    using StatePtr = std::shared_ptr<State>;

    // A null initial state leaves the machine without a current state until the first change.
    SKStateMachine(T* context, StatePtr initialState) : _context(context) {
        if (!initialState) return;
        addState(initialState);
        _currentState = std::move(initialState);
        _currentState->begin();
    }
    SKStateMachine(const SKStateMachine&) = delete;
    SKStateMachine& operator=(const SKStateMachine&) = delete;

    // Initialises the state and stores it under its state type, replacing any state stored there.
    void addState(StatePtr state) {
        state->setMachineAndContext(this, _context);
        const std::type_index key = state->GetStateType();
        _states.Put(key, std::move(state));
    }

    template <class R>
    bool HasState() const {
        return _states.Find(typeid(R)) != nullptr;
    }

    // Ends the current state, makes the one under param's stateType current with param, begins it. Also
    // when it is the current state's own type. An unregistered type throws std::out_of_range.
    State* changeState(std::shared_ptr<KTN::Core::BaseParam> param) {
        StatePtr next = _states.Get(param->stateType);
        Switch(next, [&] { next->baseParam = std::move(param); });
        return _currentState.get();
    }

    // Switches by type without a parameter; nothing changes when the current state is already of type R.
    template <class R>
    R* changeState() {
        const std::type_index key = typeid(R);
        if (_currentState && _currentState->GetStateType() == key)
            return static_cast<R*>(_currentState.get());
        Switch(_states.Get(key), [] {});
        return static_cast<R*>(_currentState.get());
    }

    // Advances the elapsed time, lets the current state reason, then updates the state current now.
    void update(float deltaTime) {
        elapsedTimeInState += deltaTime;
        if (!_currentState) return;
        _currentState->reason();
        _currentState->DoUpdate(deltaTime);
    }

    State* currentState() const { return _currentState.get(); }

    T* _context;
    // Raised after every change of state.
    KTN::GameEvent<> onStateChanged;
    StatePtr previousState;
    // Time since the last change, in the units update is given (level seconds).
    float elapsedTimeInState = 0.0f;

private:
    template <class Prepare>
    void Switch(StatePtr next, Prepare&& prepare) {
        if (_currentState) _currentState->end();
        previousState = std::move(_currentState);
        _currentState = std::move(next);
        prepare();
        _currentState->begin();
        elapsedTimeInState = 0.0f;
        onStateChanged.Invoke();
    }

    StateTable<State> _states;
    StatePtr _currentState;
};

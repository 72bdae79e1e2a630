#pragma once
#include "engine/StateMachineBehaviour.h"

// The base of every minigame phase: a state behaviour of the window's gameplay animator that works on the
// window `_context`, given by the window's initialisation (SetContext on every phase of its animator).
template <class T>
class BaseMinigameState : public engine::StateMachineBehaviour {
public:
    void SetContext(T* window) { _context = window; }
    T* Context() const { return _context; }

protected:
    T* _context = nullptr;
};

// The victory phase a minigame's phase base `Phase` shares with the others: the window's OnGameCompleted
// when the animator enters it, its OnGameFinished when the animator leaves it.
template <class Phase>
class MinigameVictoryPhase : public Phase {
public:
    void OnPhaseEnter(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
        if (this->_context != nullptr) this->_context->OnGameCompleted();
    }
    void OnPhaseExit(engine::Animator&, const engine::AnimatorStateInfo&, int) override {
        if (this->_context != nullptr) this->_context->OnGameFinished();
    }
};

#pragma once
#include <typeindex>

#include "characters/CharacterState.h"

// The walking state: every character's walking subclass registers under MoveToState, so one
// MoveToParam selects whichever walking state the character has.
class MoveToState : public CharacterState {
public:
    std::type_index GetStateType() const override { return typeid(MoveToState); }
};

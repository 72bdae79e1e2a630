#pragma once
#include "characters/MoveToState.h"
#include "characters/ParamForState.h"

class ICharacterDestination;

// A walk of a character to a destination.
class MoveToParam : public ParamForState<MoveToState> {
public:
    explicit MoveToParam(ICharacterDestination* destination) : _destination(destination) {}

    ICharacterDestination* _destination = nullptr;
};

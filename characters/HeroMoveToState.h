#pragma once
#include <typeindex>

#include "characters/MoveToState.h"

class ICharacterDestination;

// The hero's walk: tells the game when it starts, arrives and stops, and reports a failed walk as a
// mistake. Registered under MoveToState like every walking state.
class HeroMoveToState : public MoveToState {
public:
    std::type_index GetStateType() const override { return typeid(MoveToState); }
    // Raises heroStartsMoving with the destination, then begins the walk.
    void begin() override;
    // Raises heroStoppedMoving with the destination.
    void end() override;
    // Raises heroArrivedAtDestination and heroArrivdAtPoint, then finishes the hero's action.
    void Arrived() override;
    // Raises heroMistake with no button.
    void OnMistake() override;

private:
    ICharacterDestination* Destination() const;
};

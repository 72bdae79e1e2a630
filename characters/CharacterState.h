#pragma once
#include "characters/SKRoutineState.h"

class CharacterBehaviour;

// The base of every character state. `timeInState` counts level milliseconds of the current activation;
// a state does not update while one of its routines runs, nor during a cinematic unless `updateInStory`.
class CharacterState : public SKRoutineState<CharacterBehaviour> {
public:
    using SKRoutineState::SKRoutineState;

    // Resets timeInState; subclasses that override it call this first.
    void begin() override;
    // Adds the frame time (seconds) to timeInState (milliseconds); subclasses call it from their update.
    void update(float deltaTime) override;
    bool ShouldUpdate() override;

    // What selecting or deselecting the character by a tap means while this state runs.
    virtual void OnSelected() = 0;
    virtual void OnDeselected() = 0;
    // True in a state that keeps updating while a cinematic plays (walking).
    virtual bool updateInStory() const { return false; }

    float timeInState = 0.0f;
};

/*
 * Keeps the state clock, where 0.016 seconds adds 16, and decides whether to update. The base's
 * refusal outranks updateInStory.
 */
#include "characters/CharacterState.h"

#include "characters/CharacterBehaviour.h"
#include "level/clock/LevelHost.h"

void CharacterState::begin() {
    timeInState = 0.0f;
    SKRoutineState::begin();
}

void CharacterState::update(float deltaTime) {
    timeInState += deltaTime * 1000.0f;
}

bool CharacterState::ShouldUpdate() {
    if (!SKRoutineState::ShouldUpdate()) return false;
    if (updateInStory()) return true;
    return !LevelHost::Installed().RunningShift().cinePlaying;
}

/*
 * Sets the trigger after the idle begin, and skips it when another state is already waiting.
 */
#include "characters/MistakeState.h"

#include "characters/Character.h"
#include "characters/CharacterBehaviour.h"

void MistakeState::begin() {
    IdleState::begin();
    if (_context->StateQueueCount() != 0) return;
    if (Character* character = _context->GetCharacter()) character->AnimatorSetTrigger("mistake");
}

/*
 * Derives the look-at point from the character's current position, so it faces the same way
 * wherever it stands.
 */
#include "characters/IdleState.h"

#include "characters/CharacterBehaviour.h"
#include "engine/Transform.h"

void IdleState::begin() {
    _context->SetLookAt(_context->GetTransform()->GetPosition() + glm::vec3(0.0f, 0.0f, -1.0f), false);
    CharacterState::begin();
}

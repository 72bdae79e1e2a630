/*
 * Describes the base asset's fields first, then isChallenge; FinalScore is not described.
 */
#include "minigames/MiniGame.h"

#include "engine/FieldVisitor.h"

void MiniGame::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("isChallenge", isChallenge);
}

#include "minigames/core/MiniGame.h"

#include "engine/FieldVisitor.h"

void MiniGame::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("isChallenge", isChallenge);
    visitor.Field("maxMoodGain", maxMoodGain);
}

bool MiniGame::SameGame(const MiniGame* a, const MiniGame* b) {
    if (a == nullptr || b == nullptr) return a == b;
    return a == b || a->GetName() == b->GetName();
}

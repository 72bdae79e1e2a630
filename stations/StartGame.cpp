#include "stations/StartGame.h"

#include "engine/FieldVisitor.h"
#include "minigames/ResultGame.h"

void StartGame::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("gameTemplate", gameTemplate);
}

int StartGame::GetMaxMoodGain() const {
    return engine::IsAlive(gameTemplate) ? gameTemplate->GetMaxMoodGain() : 0;
}

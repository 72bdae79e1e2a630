/*
 * Presents a startable game as a service result by taking mood gain and name from its game
 * template, while Execute only logs an error.
 */
#include "stations/StartGame.h"

#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "minigames/core/ResultGame.h"

void StartGame::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("gameTemplate", gameTemplate);
}

void StartGame::Execute() {
    engine::Debug::LogError("you can't Execute a StartGame on its own. Generate a StartGameWithClient");
}

int StartGame::GetMaxMoodGain() const {
    // A destroyed template counts as none.
    return engine::IsAlive(gameTemplate) ? gameTemplate->GetMaxMoodGain() : 0;
}

std::string StartGame::ToString() const {
    return "Start game" + (engine::IsAlive(gameTemplate) ? gameTemplate->GetName() : std::string());
}

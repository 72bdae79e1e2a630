#include "characters/CharacterState.h"

#include <cstdint>
#include <string>

#include "characters/CharacterBehaviour.h"
#include "level/LevelScheduler.h"

int StateNameHash(std::string_view name) {
    // 32-bit FNV-1a: stable across runs and builds.
    uint32_t hash = 2166136261u;
    for (unsigned char c : name) hash = (hash ^ c) * 16777619u;
    return static_cast<int>(hash);
}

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
    const LevelScheduler* scheduler = LevelScheduler::Instance();
    return scheduler == nullptr || !scheduler->IsPlayingCinematic();
}

#include "level/LevelScheduler.h"

#include "app/LevelBalancing.h"
#include "engine/RuntimeLocal.h"
#include "engine/Time.h"
#include "story/InGameCinematicSceneLoader.h"

namespace {
bool ClockFrozen() {
    const InGameCinematicSceneLoader* loader = InGameCinematicSceneLoader::Instance();
    return loader != nullptr && loader->Pause;
}
}  // namespace

void LevelScheduler::levelTime(int value) {
    if (ClockFrozen()) return;
    ClockState& clock = Clock();
    clock._intLevelTime = value;
    clock._fLevelTime = static_cast<float>(value);
}

void LevelScheduler::floatLevelTime(float value) {
    if (ClockFrozen()) return;
    Clock()._fLevelTime = value;
    levelTime(static_cast<int>(value));
}

bool LevelScheduler::ShouldUpdate() const {
    return gameStarted && !PausedInUi;
}

void LevelScheduler::OnCreated() {
    Singleton::OnCreated();
    gameStarted = false;
    levelTime(0);
}

void LevelScheduler::OnFrame() {
    if (!ShouldUpdate()) {
        floatLevelDeltaTime(0.0f);
        return;
    }
    // Each frame gains the whole milliseconds of its own frame time; the remainder is dropped.
    const float delta = engine::Time::DeltaTime();
    floatLevelTime(floatLevelTime() + delta * 1000.0f);
    floatLevelDeltaTime(delta);
}

int LevelScheduler::GetStarsObtained(const LevelBalancing* level, int playerScore) {
    int stars = 0;
    if (level == nullptr) return stars;
    for (size_t i = 0; i < level->starScore.size(); ++i)
        if (playerScore >= level->starScore[i]) stars = static_cast<int>(i) + 1;
    return stars;
}

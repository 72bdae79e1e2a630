#include "story/cinematics/InGameCinematicSceneLoader.h"

#include "engine/SceneObject.h"
#include "level/clock/LevelClock.h"

void InGameCinematicSceneLoader::OnEnabled() {
    GetSceneObject()->KeepAcrossLoads();
    if (instance) return;
    instance = this;
    // The level clock reads this loader's pause flag until the loader goes.
    LevelClock::SetCinematicPause(&Pause);
}

void InGameCinematicSceneLoader::OnDestroyed() {
    if (LevelClock::CinematicPauseFlag() == &Pause) LevelClock::SetCinematicPause(nullptr);
}

engine::Routine InGameCinematicSceneLoader::StartCinematic(LevelBalancing* /*level*/) {
    co_return;
}

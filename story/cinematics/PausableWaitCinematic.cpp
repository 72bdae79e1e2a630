/*
 * Holds a wait during the cinematic pause, and otherwise compares the level clock with a fixed end
 * time.
 */
#include "story/cinematics/PausableWaitCinematic.h"

#include "level/clock/LevelClock.h"

bool PausableWaitCinematic::KeepWaiting() {
    return LevelClock::cinematicPaused() || WaitForLevelTime::KeepWaiting();
}

// The end time is absolute: at level time 12000, After(1500) ends at 13500, however long a pause
// lasts in between.
std::shared_ptr<PausableWaitCinematic> PausableWaitCinematic::After(int ms) {
    auto wait = std::make_shared<PausableWaitCinematic>();
    wait->Set(LevelClock::levelTime() + ms);
    return wait;
}

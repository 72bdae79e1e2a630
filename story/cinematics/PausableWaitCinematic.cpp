#include "story/cinematics/PausableWaitCinematic.h"

#include "level/clock/LevelClock.h"

bool PausableWaitCinematic::KeepWaiting() {
    return LevelClock::cinematicPaused() || WaitForLevelTime::KeepWaiting();
}

/*
 * Writes the level clock and keeps its int and float values in step: writing 1234.7 leaves 1234 in
 * both.
 */
#include "level/clock/LevelClock.h"

void LevelClock::levelTime(int value) {
    if (cinematicPaused()) return;
    ClockState& clock = State();
    clock._intLevelTime = value;
    clock._fLevelTime = static_cast<float>(value);
}

void LevelClock::floatLevelTime(float value) {
    if (cinematicPaused()) return;
    State()._fLevelTime = value;
    levelTime(static_cast<int>(value));
}

/*
 * Decides when level-time waits end by comparing the clock with a stored target. A duration
 * becomes an absolute target once, when it is set, so a clock that stands still afterwards
 * prolongs the wait.
 */
#include "level/clock/WaitForLevelTime.h"

#include <cstdint>
#include <limits>

#include "level/clock/LevelClock.h"

namespace KTN {

bool WaitForLevelTime::KeepWaiting() {
    return LevelClock::levelTime() < waitForTime;
}

WaitForLevelTime& WaitForLevelTime::Set(int time) {
    waitForTime = time;
    return *this;
}

int WaitForDurationInLevel::Time(int time) {
    if (time < 0) return 0;
    constexpr int64_t maximum = std::numeric_limits<int>::max();
    // Summed in 64 bits because an int could overflow: clock 2147483000 plus 1000 yields
    // 2147483647.
    const int64_t end = static_cast<int64_t>(LevelClock::levelTime()) + time;
    return end >= maximum ? static_cast<int>(maximum) : static_cast<int>(end);
}

WaitForLevelTime& WaitForDurationInLevel::Set(int time) {
    waitForTime = Time(time);
    return *this;
}

bool PausableWaitForLevelTime::KeepWaiting() {
    return pause || WaitForLevelTime::KeepWaiting();
}

}  // namespace KTN

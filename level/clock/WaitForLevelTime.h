#pragma once
#include "engine/Routine.h"

namespace KTN {

// Waits until the level clock reaches an absolute level time in milliseconds.
// Not copyable, so a stored wait is never waited on through a copy that would miss later changes to it:
// keep a re-armed wait in a std::shared_ptr and co_await the pointer.
class WaitForLevelTime : public engine::CustomWait {
public:
    explicit WaitForLevelTime(int time) : waitForTime(time) {}
    WaitForLevelTime(WaitForLevelTime&&) = default;
    WaitForLevelTime& operator=(WaitForLevelTime&&) = default;
    WaitForLevelTime(const WaitForLevelTime&) = delete;
    WaitForLevelTime& operator=(const WaitForLevelTime&) = delete;

    // True while the level clock is below waitForTime.
    bool KeepWaiting() override;
    // Re-arms the wait for an absolute level time; returns the wait itself.
    virtual WaitForLevelTime& Set(int time);
    // Ends the wait at its next check (unless a derived wait's pause still holds it).
    void CancelWait() { waitForTime = 0; }

    int waitForTime;
};

// Waits for a duration of level time from now.
class WaitForDurationInLevel : public WaitForLevelTime {
public:
    explicit WaitForDurationInLevel(int time) : WaitForLevelTime(Time(time)) {}

    // The end time of a duration from now: 0 for a negative duration, the level clock plus the duration,
    // and the int maximum when that sum would reach or pass it.
    static int Time(int time);
    // Re-arms the wait for a duration from now, with the same clamping as the constructor.
    WaitForLevelTime& Set(int time) override;
};

// A level-time wait that its owner can hold: it keeps waiting while pause is set.
class PausableWaitForLevelTime : public WaitForLevelTime {
public:
    PausableWaitForLevelTime() : WaitForLevelTime(0) {}

    bool KeepWaiting() override;

    bool pause = false;
};

}  // namespace KTN

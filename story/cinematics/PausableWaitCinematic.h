#pragma once
#include <memory>

#include "level/clock/WaitForLevelTime.h"

// A level-time wait that also holds while an in-level cinematic pauses the level (the level clock's
// cinematic pause). Without one it waits on the level clock alone.
class PausableWaitCinematic : public KTN::WaitForLevelTime {
public:
    PausableWaitCinematic() : WaitForLevelTime(0) {}

    bool KeepWaiting() override;
    // A wait until the level clock has gone `ms` past now, ready to be awaited.
    static std::shared_ptr<PausableWaitCinematic> After(int ms);
};

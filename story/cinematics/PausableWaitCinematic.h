#pragma once
#include "framework/WaitForLevelTime.h"

// A level-time wait that also holds while an in-level cinematic pauses the level (the level clock's
// cinematic pause). Without one it waits on the level clock alone.
class PausableWaitCinematic : public KTN::WaitForLevelTime {
public:
    PausableWaitCinematic() : WaitForLevelTime(0) {}

    bool KeepWaiting() override;
};

#pragma once
#include "engine/Routine.h"

namespace KTN {

// Waits milliseconds of scaled game time: it runs on while the level clock is held and stands still
// only under time scale 0.
class WaitForMilliseconds : public engine::CustomWait {
public:
    explicit WaitForMilliseconds(int milliseconds);

    // True while the game time in whole milliseconds is below endTime.
    bool KeepWaiting() override;

    int endTime;
};

}  // namespace KTN

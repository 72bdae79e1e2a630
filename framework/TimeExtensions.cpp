/*
 * Converts the engine's time from seconds: 1.2345 gives 1234.
 */
#include "framework/TimeExtensions.h"

#include "engine/Time.h"

namespace KTN {

int TimeExtensions::timeMilli() {
    return static_cast<int>(engine::Time::TimeSinceStart() * 1000.0);
}

}  // namespace KTN

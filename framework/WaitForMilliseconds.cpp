/*
 * Fixes an end time at construction, then compares the clock with it; 0 milliseconds never waits.
 */
#include "framework/WaitForMilliseconds.h"

#include "framework/TimeExtensions.h"

namespace KTN {

WaitForMilliseconds::WaitForMilliseconds(int milliseconds)
    : endTime(TimeExtensions::timeMilli() + milliseconds) {}

bool WaitForMilliseconds::KeepWaiting() {
    return TimeExtensions::timeMilli() < endTime;
}

}  // namespace KTN

/*
 * Reads and sets the clock values kept by the current runtime; nothing is stored here, so each
 * call looks that runtime up afresh.
 */
#include "engine/Time.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace engine::Time {

float DeltaTime() {
    return Runtime::Current().Time().deltaTime;
}
float UnscaledDeltaTime() {
    return Runtime::Current().Time().unscaledDeltaTime;
}
double TimeSinceStart() {
    return Runtime::Current().Time().time;
}
double RealTimeSinceStart() {
    return Runtime::Current().Time().realTime;
}
float TimeScale() {
    return Runtime::Current().Time().timeScale;
}
// Clamped at zero, so time can stop but not run backwards.
void SetTimeScale(float scale) {
    Runtime::Current().Time().timeScale = std::max(0.0f, scale);
}
float FixedStep() {
    return Runtime::Current().Time().fixedStep;
}
// The floor keeps the step positive: 0 or a negative value becomes 0.0001 seconds.
void SetFixedStep(float seconds) {
    Runtime::Current().Time().fixedStep = std::max(0.0001f, seconds);
}
long long FrameCount() {
    return Runtime::Current().Time().frameCount;
}

}  // namespace engine::Time

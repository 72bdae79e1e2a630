#pragma once

namespace engine {

// Frame time and clocks of the current runtime. Real time is the sum of unscaled frame times,
// so headless runs are deterministic.
namespace Time {
float DeltaTime();  // scaled frame time (the fixed step inside OnFixedStep)
float UnscaledDeltaTime();
double TimeSinceStart();      // scaled
double RealTimeSinceStart();  // unscaled
float TimeScale();
void SetTimeScale(float scale);
float FixedStep();
void SetFixedStep(float seconds);
long long FrameCount();
}  // namespace Time

}  // namespace engine

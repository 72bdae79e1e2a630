/*
 * Controls the engine's time scale through counted pauses and a lerp, which share one saved scale
 * to return to. The state is held per runtime. Each `Pause` needs its `Play`; `StartLerp`, `Lerp`
 * and `EndLerp` must come in that order, and a lerp can't start during a pause. `Set` and `Force`
 * change the engine's scale but not the saved one.
 */
#include "framework/TimeScale.h"

#include <algorithm>
#include <stdexcept>

#include "engine/RuntimeLocal.h"
#include "engine/Time.h"
#include "framework/Exceptions.h"

namespace KTN {
namespace {
struct TimeScaleState {
    int pauseCount = 0;
    float previousTimeScale = 1.0f;
    bool lerpStarted = false;
};
TimeScaleState& State() {
    return engine::RuntimeLocal<TimeScaleState>::Get();
}
}  // namespace

int& TimeScale::pauseCount() {
    return State().pauseCount;
}
float& TimeScale::previousTimeScale() {
    return State().previousTimeScale;
}
bool& TimeScale::lerpStarted() {
    return State().lerpStarted;
}

void TimeScale::Pause() {
    // Only the first pause saves: a nested one would read 0 and replace the saved scale with 1.
    // From scale 2, two pauses and two plays give 0, 0, 0, 2.
    if (pauseCount() == 0) {
        SaveTimeScale();
        engine::Time::SetTimeScale(0.0f);
    }
    ++pauseCount();
}

void TimeScale::Play() {
    --pauseCount();
    if (pauseCount() == 0) RestoreTimeScale();
    // A surplus `Play` reaches -1, restores nothing and is set back to 0, so the next `Pause`
    // counts as the first.
    if (pauseCount() < 0) pauseCount() = 0;
}

void TimeScale::SaveTimeScale() {
    const float current = engine::Time::TimeScale();
    // A stopped clock is saved as 1, so that restoring sets time running again.
    previousTimeScale() = current > 0.0f ? current : 1.0f;
}

void TimeScale::RestoreTimeScale() {
    engine::Time::SetTimeScale(previousTimeScale() > 0.0f ? previousTimeScale() : 1.0f);
}

void TimeScale::Set(float t) {
    engine::Time::SetTimeScale(t);
}

void TimeScale::Force(float scale) {
    if (scale <= 0.0f)
        throw std::invalid_argument("scale should not be forced to 0, use Pause " + GetHistory());
    engine::Time::SetTimeScale(scale);
}

void TimeScale::StartLerp() {
    if (lerpStarted()) throw InvalidOperationException("Already lerping " + GetHistory());
    if (pauseCount() > 0) throw InvalidOperationException("Can't lerp in pause " + GetHistory());
    lerpStarted() = true;
    SaveTimeScale();
}

void TimeScale::Lerp(float t) {
    if (!lerpStarted()) throw InvalidOperationException("Lerp not started " + GetHistory());
    // Scales the saved value, not the current one, so repeated calls don't compound: saved 2 with
    // t 0.25 gives 0.5.
    engine::Time::SetTimeScale(previousTimeScale() * std::clamp(t, 0.0f, 1.0f));
}

void TimeScale::EndLerp() {
    if (!lerpStarted()) throw InvalidOperationException("Wasn't Lerping! " + GetHistory());
    lerpStarted() = false;
    RestoreTimeScale();
}

void TimeScale::Reset() {
    pauseCount() = 0;
    previousTimeScale() = 1.0f;
    engine::Time::SetTimeScale(1.0f);
}

}  // namespace KTN

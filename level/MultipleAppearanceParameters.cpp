#include "level/MultipleAppearanceParameters.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/FieldVisitor.h"
#include "engine/Random.h"
#include "level/clock/WaitForLevelTime.h"

namespace {

// Appearances that may come in one frame without a wait between them.
constexpr int kMostAppearancesAtOnce = 1000;

int Clamped(int64_t value) {
    return static_cast<int>(
        std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// A value from 0 to 1, both included.
float RandomValue() {
    return static_cast<float>(engine::Random::Current().Int(0, 1 << 24)) / static_cast<float>(1 << 24);
}

}  // namespace

MultipleAppearanceParameters::MultipleAppearanceParameters()
    : waitForTime(std::make_shared<KTN::PausableWaitForLevelTime>()) {}

void MultipleAppearanceParameters::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("appearanceCount", appearanceCount);
    visitor.Field("appearanceDuration", appearanceDuration);
    visitor.Field("appearanceDelay", appearanceDelay);
    visitor.Field("appearanceRandomTimeShift", appearanceRandomTimeShift);
}

void MultipleAppearanceParameters::SetPause(bool pause) {
    waitForTime->pause = pause;
}

engine::Routine MultipleAppearanceParameters::Tick(int shiftDuration) {
    if (appearanceCount < 1) co_return;
    // The wait is kept for the whole routine: SetPause reaches the wait in progress through it.
    const std::shared_ptr<KTN::PausableWaitForLevelTime> wait = waitForTime;
    // A time already passed is not waited for: appearances due when the routine starts, and a show due
    // before the previous hide, come one after the other at once. After kMostAppearancesAtOnce of them the
    // routine gives the frame back, so a count far above what a shift holds cannot hold one frame.
    int appearancesAtOnce = 0;
    appearanceIndex = 0;
    const int delay = std::max(0, appearanceDelay);
    if (delay > 0) {
        wait->Set(delay);
        if (wait->KeepWaiting()) co_await wait;
    }
    if (hide.Count() == 0) appearanceDuration = 0;
    const int64_t interval =
        (static_cast<int64_t>(shiftDuration) - delay) / (static_cast<int64_t>(appearanceCount) + 1);
    while (appearanceIndex < appearanceCount) {
        const int k = ++appearanceIndex;
        const auto shift =
            static_cast<int64_t>((RandomValue() - 0.5f) * static_cast<float>(appearanceRandomTimeShift));
        nextAppearanceTime = Clamped(delay + k * interval + shift);
        wait->Set(nextAppearanceTime);
        if (wait->KeepWaiting()) {
            co_await wait;
            appearancesAtOnce = 0;
        }
        show.Invoke();
        if (appearanceDuration > 0) {
            wait->Set(Clamped(static_cast<int64_t>(nextAppearanceTime) + appearanceDuration));
            if (wait->KeepWaiting()) {
                co_await wait;
                appearancesAtOnce = 0;
            }
            hide.Invoke();
        }
        if (++appearancesAtOnce >= kMostAppearancesAtOnce) {
            co_await engine::WaitForNextFrame{};
            appearancesAtOnce = 0;
        }
    }
}

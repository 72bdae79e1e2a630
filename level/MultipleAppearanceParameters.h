#pragma once
#include <memory>

#include "engine/Listeners.h"
#include "engine/Routine.h"

namespace engine {
class FieldVisitor;
}
namespace KTN {
class PausableWaitForLevelTime;
}

// Spreads `appearanceCount` appearances of something over a shift (a mouse peeking out, a recurring
// challenge, the requests of some objectives): after `appearanceDelay` the rest of the shift is cut into
// count + 1 equal parts, each appearance is aimed at the end of one part and moved by a random shift of up
// to half `appearanceRandomTimeShift` either way, and lasts `appearanceDuration`. The owner starts Tick
// at the start of the shift, listens to `show` and `hide`, and may hold it with SetPause. All times are
// absolute level milliseconds.
struct MultipleAppearanceParameters {
    MultipleAppearanceParameters();
    void Describe(engine::FieldVisitor& visitor);

    int Count() const { return appearanceCount; }
    void Count(int value) { appearanceCount = value; }
    int Duration() const { return appearanceDuration; }

    // The appearances of one shift of `shiftDuration` level milliseconds. Without a `hide` listener the
    // appearances have no end and nothing waits for a duration.
    engine::Routine Tick(int shiftDuration);
    // While set, the wait in progress does not end, so the next show or hide is held back.
    void SetPause(bool pause);

    int appearanceCount = 3;
    int appearanceDuration = 1000;
    int appearanceDelay = 0;
    int appearanceRandomTimeShift = 5000;
    // Appearances scheduled so far in the running Tick, and the level time of the current one.
    int appearanceIndex = 0;
    int nextAppearanceTime = 0;
    std::shared_ptr<KTN::PausableWaitForLevelTime> waitForTime;
    engine::Listeners<> show;
    engine::Listeners<> hide;
};

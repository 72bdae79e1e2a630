/*
 * Moves a scroll view down a little each frame with a speed that builds up to a limit, and ends
 * its routine after a spell at the bottom.
 */
#include "app/ui/AutoScrollRect.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/Input.h"
#include "engine/Runtime.h"
#include "engine/Time.h"

void AutoScrollRect::Describe(engine::FieldVisitor& v) {
    engine::ScrollView::Describe(v);
    v.Field("scrollSpeed", scrollSpeed);
    v.Field("scrollAcceleration", scrollAcceleration);
    v.Field("delayBeforeScroll", delayBeforeScroll);
    v.Field("restartScrollDelay", restartScrollDelay);
    v.Field("delayBeforeClose", delayBeforeClose);
}

void AutoScrollRect::SetNormalizedPosition(float value, int axis) {
    // The base move clears the velocity, so it is saved first and put back afterwards.
    const glm::vec2 kept = speed();
    engine::ScrollView::SetNormalizedPosition(value, axis);
    speed(kept);
}

engine::Routine AutoScrollRect::DoScroll() {
    co_await engine::WaitForSecondsRealtime{static_cast<float>(delayBeforeScroll) / 1000.0f};
    float position = verticalNormalizedPosition();
    float timeToClose = static_cast<float>(delayBeforeClose) / 1000.0f;
    float current = 0.0f;
    for (;;) {
        co_await engine::WaitForEndOfFrame{};
        const float dt = engine::Time::DeltaTime();
        if (dt <= 0.0f) continue;  // a paused game does not scroll
        const float previous = position;
        // Read afresh each frame, so the player's own dragging is taken into account.
        position = verticalNormalizedPosition();
        if (engine::Runtime::Current().GetInput().PointerHeld()) {
            // Positions run from 1 at the top to 0 at the bottom.
            if (previous - position > 0.0f)
                co_await engine::WaitForSecondsRealtime{static_cast<float>(restartScrollDelay) / 1000.0f};
            // After a hold the scroll gathers speed again from zero.
            current = 0.0f;
        } else if (position > 0.0f) {
            // With the defaults, 0.001 per second reaches the limit of 0.1 after 100 seconds.
            current = std::min(current + scrollAcceleration * dt, scrollSpeed);
            SetNormalizedPosition(position - dt * current, 1);
            // Rearmed whenever the view is off the bottom, so scrolling back up restarts the
            // closing delay.
            timeToClose = static_cast<float>(delayBeforeClose) / 1000.0f;
        } else {
            timeToClose -= dt;
            if (timeToClose < 0.0f) co_return;
        }
    }
}

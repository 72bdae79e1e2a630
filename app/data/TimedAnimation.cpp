/*
 * Builds a timed animation from the game parameters' default and hands its fields to a visitor.
 */
#include "app/data/TimedAnimation.h"

#include "app/data/GameParameters.h"
#include "engine/AnimationClip.h"
#include "engine/FieldVisitor.h"

namespace {
// Fills what is unset: the duration when 0, blend 0.3 and speed 1 when not above 0; no props.
void SetDefault(TimedAnimation& animation, int duration) {
    if (animation.duration == 0) animation.duration = duration;
    // Written as a negated test so that NaN is replaced too, not just 0 and negative lengths.
    if (!(animation.blendLength > 0.0f)) animation.blendLength = 0.3f;
    if (!(animation.speed > 0.0f)) animation.speed = 1.0f;
    animation.propsSettings.clear();
    animation.initialized = true;
}
}  // namespace

TimedAnimation::TimedAnimation(int durationValue) {
    // A non-zero duration in defaultWork wins over the argument: 0 there and 2000 passed give
    // 2000, while 1500 there stays 1500.
    if (const GameParameters* parameters = GameParameters::Instance()) *this = parameters->defaultWork;
    SetDefault(*this, durationValue);
}

void TimedAnimation::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("duration", duration);
    visitor.Field("clip", clip);
    visitor.Field("blendLength", blendLength);
    visitor.Field("speed", speed);
    visitor.Field("propsSettings", propsSettings);
}

/*
 * Builds an animation record from the game parameters' default and exposes its data fields to a
 * visitor.
 */
#include "app/data/TimedAnimation.h"

#include "app/data/GameParameters.h"
#include "characters/TimedAnimationPlayer.h"
#include "engine/AnimationClip.h"
#include "engine/FieldVisitor.h"

TimedAnimation::TimedAnimation(int durationValue) {
    // The copy overwrites the whole record, so it has to precede SetDefault, which then works on
    // the copied values.
    if (const GameParameters* parameters = GameParameters::Instance()) *this = parameters->defaultWork;
    TimedAnimationPlayer::SetDefault(*this, durationValue);
}

void TimedAnimation::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("duration", duration);
    visitor.Field("clip", clip);
    visitor.Field("blendLength", blendLength);
    visitor.Field("speed", speed);
    visitor.Field("propsSettings", propsSettings);
}

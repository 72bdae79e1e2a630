#include "characters/TimedAnimation.h"

#include "app/GameParameters.h"
#include "engine/AnimationClip.h"
#include "engine/FieldVisitor.h"

TimedAnimation::TimedAnimation(int durationValue) {
    if (const GameParameters* parameters = GameParameters::Instance()) *this = parameters->defaultWork;
    SetDefault(durationValue);
}

void TimedAnimation::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("duration", duration);
    visitor.Field("clip", clip);
    visitor.Field("blendLength", blendLength);
    visitor.Field("speed", speed);
    visitor.Field("propsSettings", propsSettings);
}

void TimedAnimation::SetDefault(int durationValue) {
    if (duration == 0) duration = durationValue;
    if (!(blendLength > 0.0f)) blendLength = 0.3f;
    if (!(speed > 0.0f)) speed = 1.0f;
    propsSettings.clear();
    initialized = true;
}

bool TimedAnimation::HasClip() const {
    return engine::IsAlive(clip);
}

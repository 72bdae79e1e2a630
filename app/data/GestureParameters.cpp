/*
 * Names each setting of a gesture to a visitor, with the enums passed together with their limits.
 */
#include "app/data/GestureParameters.h"

#include "engine/AnimationClip.h"
#include "engine/EnumField.h"
#include "engine/FieldVisitor.h"
#include "framework/SFX.h"

void GestureParameters::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("gestureType", gestureType);
    visitor.Field("repeatCount", repeatCount);
    // The last two arguments are the first and last enumerators, so a value added after
    // AntiClockWise must be named here as well. The same holds for the other two enum fields.
    engine::EnumField(visitor, "circleDirection", circleDirection, CircleDirection::ClockWise,
                      CircleDirection::AntiClockWise);
    visitor.Field("startAngle", startAngle);
    engine::EnumField(visitor, "swipeDirection", swipeDirection, SwipeDirection::Right, SwipeDirection::Down);
    visitor.Field("arbitraryAngle", arbitraryAngle);
    visitor.Field("angle", angle);
    visitor.Field("decreaseSpeed", decreaseSpeed);
    visitor.Field("increaseCurve", increaseCurve);
    visitor.Field("gameTolerance", gameTolerance);
    visitor.Field("heroAnimation", heroAnimation);
    engine::EnumField(visitor, "animationProgress", animationProgress, AnimationProgressType::Global,
                      AnimationProgressType::Time);
    visitor.Field("sfx", sfx);
}

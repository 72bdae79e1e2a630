#include "app/data/GestureParameters.h"

#include "engine/AnimationClip.h"
#include "engine/FieldVisitor.h"
#include "framework/SFX.h"

void GestureParameters::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("gestureType", gestureType);
    visitor.Field("repeatCount", repeatCount);
    visitor.Field("circleDirection", circleDirection);
    visitor.Field("startAngle", startAngle);
    visitor.Field("swipeDirection", swipeDirection);
    visitor.Field("arbitraryAngle", arbitraryAngle);
    visitor.Field("angle", angle);
    visitor.Field("decreaseSpeed", decreaseSpeed);
    visitor.Field("increaseCurve", increaseCurve);
    visitor.Field("gameTolerance", gameTolerance);
    visitor.Field("heroAnimation", heroAnimation);
    visitor.Field("animationProgress", animationProgress);
    visitor.Field("sfx", sfx);
}

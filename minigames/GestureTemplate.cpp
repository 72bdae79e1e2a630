/*
 * Gives gesture types readable names and presents the fields of gesture templates and gesture
 * parameters to a visitor. The field keys are strings separate from the member names, so renaming
 * a member alone leaves its key as it was.
 */
#include "app/data/GestureTemplate.h"

#include "app/data/GestureParameters.h"
#include "engine/AnimationClip.h"
#include "engine/FieldVisitor.h"
#include "framework/SFX.h"
#include "minigames/gestures/BaseGesture.h"

std::string GestureTypeName(GestureType type) {
    // There is no default case, which lets a compiler warn when a new enumerator has no name here.
    switch (type) {
        case GestureType::SingleSwipe:
            return "SingleSwipe";
        case GestureType::LoopSwipe:
            return "LoopSwipe";
        case GestureType::SingleCircle:
            return "SingleCircle";
        case GestureType::LoopCircle:
            return "LoopCircle";
        case GestureType::GaugeSwipe:
            return "GaugeSwipe";
        case GestureType::GaugeCircle:
            return "GaugeCircle";
        case GestureType::GaugeTouch:
            return "GaugeTouch";
        case GestureType::SliderSwipe:
            return "SliderSwipe";
    }
    // Reached for a value that matches no case, such as one cast from an unexpected number; the
    // number itself becomes the text, so the caller still gets something to print.
    return std::to_string(static_cast<int>(type));
}

void GestureTemplate::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("type", type);
    visitor.Field("templateForType", templateForType);
}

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

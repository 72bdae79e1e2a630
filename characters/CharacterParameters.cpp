/*
 * Hands the face timings to a visitor, base asset first. A field added to the class stays unknown
 * to visitors until it is listed here too.
 */
#include "characters/CharacterParameters.h"

#include "engine/FieldVisitor.h"

void CharacterParameters::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("facialExpressionBlendDuration", facialExpressionBlendDuration);
    visitor.Field("eyeBlinkFrequency", eyeBlinkFrequency);
    visitor.Field("eyeBlinkDuration", eyeBlinkDuration);
    visitor.Field("eyeClosingPercentage", eyeClosingPercentage);
    visitor.Field("mouthOpenAnimationCurve", mouthOpenAnimationCurve);
    visitor.Field("mouthMouvementSpeed", mouthMouvementSpeed);
}

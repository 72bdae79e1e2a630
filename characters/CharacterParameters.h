#pragma once
#include "engine/AnimationCurve.h"
#include "engine/Asset.h"
#include "engine/TypeInfo.h"
#include "framework/MinMaxRange.h"

// Face timing of a character.
class CharacterParameters : public engine::Asset {
public:
    ENGINE_TYPE(CharacterParameters, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    // Game milliseconds of a facial-expression blend.
    int facialExpressionBlendDuration = 100;
    // Milliseconds between blinks, and of one blink.
    KTN::Core::MinMaxRangeInt eyeBlinkFrequency{2000, 5000};
    KTN::Core::MinMaxRangeInt eyeBlinkDuration{80, 200};
    float eyeClosingPercentage = 0.3f;
    engine::AnimationCurve mouthOpenAnimationCurve;
    float mouthMouvementSpeed = 3.0f;
};

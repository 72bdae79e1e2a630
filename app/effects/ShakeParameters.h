#pragma once
#include "engine/AnimationCurve.h"
#include "engine/Asset.h"
#include "engine/TypeInfo.h"
#include "framework/MinMaxRange.h"

namespace KTN {

// One kind of camera shake: two curves over one pass (0..1) scaled by amplitudes drawn from their ranges when
// a shake starts, the pass length, and the pause before a repeat (one pass when 0 or less).
class ShakeParameters : public engine::Asset {
public:
    ENGINE_TYPE(ShakeParameters, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    int duration = 0;  // ms
    engine::AnimationCurve verticalMove;
    Core::MinMaxRange verticalRange;
    engine::AnimationCurve horizontalMove;
    Core::MinMaxRange horizontalRange;
    int delayBeforeRepeat = 0;  // ms
};

}  // namespace KTN

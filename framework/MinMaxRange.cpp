/*
 * Draws random values from a float or int range, tests membership and finds the middle. The two
 * kinds treat their upper end differently when drawing, while both IsInRange tests accept it.
 */
#include "framework/MinMaxRange.h"

#include <cstdint>
#include <stdexcept>

#include "engine/FieldVisitor.h"
#include "engine/Random.h"
#include "framework/CoreMath.h"

namespace KTN::Core {

template class MinMaxRangeBase<float>;
template class MinMaxRangeBase<int>;

float MinMaxRange::Value() const {
    return CoreMath::Lerp(rangeStart, rangeEnd, static_cast<float>(engine::Random::Current().Unit()));
}

bool MinMaxRange::IsInRange(float value) const {
    return rangeStart <= value && value <= rangeEnd;
}

float MinMaxRange::rangeMiddle() const {
    return rangeStart + (rangeEnd - rangeStart) * 0.5f;
}

// Equal ends return before the random source is touched, so they use up no draw and never ask for
// an upper bound below the lower one.
int MinMaxRangeInt::Value() const {
    if (rangeStart > rangeEnd) throw std::out_of_range("rangeStart cannot be greater than rangeEnd.");
    if (rangeStart == rangeEnd) return rangeStart;
    return engine::Random::Current().Int(rangeStart, rangeEnd - 1);
}

bool MinMaxRangeInt::IsInRange(int value) const {
    return rangeStart <= value && value <= rangeEnd;
}

// Half the width is truncated toward rangeStart: 1 to 4 gives 1 + 3 / 2 = 2.
int MinMaxRangeInt::rangeMiddle() const {
    // In 64 bits so that ranges wider than half the int range still give their middle.
    const int64_t start = rangeStart;
    return static_cast<int>(start + (static_cast<int64_t>(rangeEnd) - start) / 2);
}

void MinMaxRange::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("rangeStart", rangeStart);
    visitor.Field("rangeEnd", rangeEnd);
}

void MinMaxRangeInt::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("rangeStart", rangeStart);
    visitor.Field("rangeEnd", rangeEnd);
}

}  // namespace KTN::Core

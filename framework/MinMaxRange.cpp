#include "framework/MinMaxRange.h"

#include <cstdint>
#include <stdexcept>

#include "engine/FieldVisitor.h"
#include "framework/CoreMath.h"

namespace KTN::Core {

template <class T>
std::mt19937& MinMaxRangeBase<T>::random() {
    static std::mt19937 generator;
    return generator;
}

template class MinMaxRangeBase<float>;
template class MinMaxRangeBase<int>;

float MinMaxRange::Value() const {
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    return CoreMath::Lerp(rangeStart, rangeEnd, static_cast<float>(unit(random())));
}

bool MinMaxRange::IsInRange(float value) const {
    return rangeStart <= value && value <= rangeEnd;
}

float MinMaxRange::rangeMiddle() const {
    return rangeStart + (rangeEnd - rangeStart) * 0.5f;
}

int MinMaxRangeInt::Value() const {
    if (rangeStart > rangeEnd) throw std::out_of_range("rangeStart cannot be greater than rangeEnd.");
    if (rangeStart == rangeEnd) return rangeStart;
    std::uniform_int_distribution<int> draw(rangeStart, rangeEnd - 1);
    return draw(random());
}

bool MinMaxRangeInt::IsInRange(int value) const {
    return rangeStart <= value && value <= rangeEnd;
}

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

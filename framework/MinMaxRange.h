#pragma once

namespace engine {
class FieldVisitor;
}

namespace KTN::Core {

// Base of the random ranges that settings assets embed. Every range draws from the runtime's random source
// (engine::Random), so a run with the same seed draws the same values.
template <class T>
class MinMaxRangeBase {
public:
    virtual ~MinMaxRangeBase() = default;

    // A uniform draw from the range.
    virtual T Value() const = 0;
    // Both ends included.
    virtual bool IsInRange(T value) const = 0;
    virtual T rangeMiddle() const = 0;

protected:
    MinMaxRangeBase() = default;
    MinMaxRangeBase(const MinMaxRangeBase&) = default;
    MinMaxRangeBase& operator=(const MinMaxRangeBase&) = default;
};

extern template class MinMaxRangeBase<float>;
extern template class MinMaxRangeBase<int>;

// A float range; Value is uniform between the two ends.
class MinMaxRange : public MinMaxRangeBase<float> {
public:
    MinMaxRange() = default;
    MinMaxRange(float start, float end) : rangeStart(start), rangeEnd(end) {}

    float Value() const override;
    bool IsInRange(float value) const override;
    float rangeMiddle() const override;
    void Describe(engine::FieldVisitor& visitor);

    float rangeStart = 0.0f;
    float rangeEnd = 0.0f;
};

// An int range; Value is uniform over [rangeStart, rangeEnd), rangeEnd never drawn; equal ends give
// rangeStart. Throws std::out_of_range when rangeStart > rangeEnd.
class MinMaxRangeInt : public MinMaxRangeBase<int> {
public:
    MinMaxRangeInt() = default;
    MinMaxRangeInt(int start, int end) : rangeStart(start), rangeEnd(end) {}

    int Value() const override;
    bool IsInRange(int value) const override;
    int rangeMiddle() const override;
    void Describe(engine::FieldVisitor& visitor);

    int rangeStart = 0;
    int rangeEnd = 0;
};

}  // namespace KTN::Core

#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

// Arithmetic on numbers the player's store or the content can set to anything: a result past the int range
// stops at its end instead of being undefined, so a counter stored at its maximum stays there.
namespace KTN::Core::Saturating {

inline int Clamped(int64_t value) {
    constexpr int64_t low = std::numeric_limits<int>::min();
    constexpr int64_t high = std::numeric_limits<int>::max();
    return static_cast<int>(value < low ? low : value > high ? high : value);
}
inline int Add(int a, int b) {
    return Clamped(static_cast<int64_t>(a) + b);
}
inline int Sub(int a, int b) {
    return Clamped(static_cast<int64_t>(a) - b);
}
inline int Mul(int a, int b) {
    return Clamped(static_cast<int64_t>(a) * b);
}
// Truncated toward zero; NaN gives 0, infinities and values past the range its ends.
inline int64_t TruncatedWide(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 9.2e18) return INT64_MAX;
    if (value <= -9.2e18) return INT64_MIN;
    return static_cast<int64_t>(value);
}
inline int Truncated(double value) {
    return Clamped(TruncatedWide(value));
}

}  // namespace KTN::Core::Saturating

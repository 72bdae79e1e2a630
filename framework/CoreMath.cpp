/*
 * Computes square roots, interpolations and the packing of two 32-bit halves into 64 bits, without
 * state. Private templates hold the algorithms that the int and int64_t, or float and double,
 * versions share.
 */
#include "framework/CoreMath.h"

#include "framework/IntWrap.h"

namespace KTN::Core {

namespace {

template <class I>
I NewtonSqrt(I num) {
    if (num <= 0) return 0;
    // The start is never below the root, so the steps fall until one no longer does. For 10, x
    // goes from 6 to 3, the next y is 3 again, and 3 is returned.
    I x = num / 2 + 1;
    I y = (num / x + x) / 2;
    while (y < x) {
        x = y;
        y = (x + num / x) / 2;
    }
    return x;
}

template <class F>
F InverseLerpOf(F from, F to, F value) {
    if (from < to) {
        if (value < from) return 0;
        if (value > to) return 1;
    } else {
        if (value < to) return 1;
        if (value > from) return 0;
    }
    return (value - from) / (to - from);
}

}  // namespace

int CoreMath::IntSqrt(int num) {
    return NewtonSqrt<int>(num);
}

int64_t CoreMath::LongSqrt(int64_t num) {
    return NewtonSqrt<int64_t>(num);
}

float CoreMath::Lerp(float a, float b, float t) {
    t = Clamp(t, 0.0f, 1.0f);
    return t * b + (1.0f - t) * a;
}

float CoreMath::InverseLerp(float from, float to, float value) {
    return InverseLerpOf(from, to, value);
}

double CoreMath::InverseLerp(double from, double to, double value) {
    return InverseLerpOf(from, to, value);
}

int CoreMath::Squared(int i) {
    return IntWrap::Mul(i, i);
}

std::array<int, 2> CoreMath::LongToInts(int64_t a) {
    const uint64_t bits = static_cast<uint64_t>(a);
    return {static_cast<int32_t>(static_cast<uint32_t>(bits)),
            static_cast<int32_t>(static_cast<uint32_t>(bits >> 32))};
}

int64_t CoreMath::IntsToLong(int a1, int a2) {
    // The low half passes through uint32_t so that a negative a1 does not sign-extend over a2:
    // (-1, 0) gives 4294967295.
    return static_cast<int64_t>((static_cast<uint64_t>(static_cast<uint32_t>(a2)) << 32) |
                                static_cast<uint32_t>(a1));
}

int CoreMath::IntLerp(int a, int b, int t) {
    t = Clamp(t, 0, 1000);
    // With a = 10, b = 20 and t = 250: (5000 + 7500) / 1000 = 12.
    return IntWrap::Add(IntWrap::Mul(b, t), IntWrap::Mul(1000 - t, a)) / 1000;
}

Rational CoreMath::IntInverseLerp(int min, int max, int val) {
    val = Clamp(val, min, max);
    return Rational(IntWrap::Sub(val, min), IntWrap::Sub(max, min));
}

}  // namespace KTN::Core

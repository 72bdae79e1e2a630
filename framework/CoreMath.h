#pragma once
#include <array>
#include <cstdint>

#include "framework/Rational.h"

namespace KTN::Core {

// Integer and float number helpers. The integer interpolations work in thousandths: t = 1000 is 1.
// Products are plain 32-bit products that wrap on overflow.
struct CoreMath {
    // Floor of the square root by integer Newton iteration; 0 for 0 and for negative input.
    static int IntSqrt(int num);
    static int64_t LongSqrt(int64_t num);

    static int Max(int a, int b) { return a > b ? a : b; }
    static int Min(int a, int b) { return a < b ? a : b; }

    // The upper bound is tested first.
    template <class T>
    static T Clamp(T x, T min, T max) {
        if (max < x) return max;
        if (x < min) return min;
        return x;
    }

    // t clamped to [0, 1].
    static float Lerp(float a, float b, float t);
    // 0..1 position of value between from and to, clamped; works for falling ranges too.
    static float InverseLerp(float from, float to, float value);
    static double InverseLerp(double from, double to, double value);

    static int Squared(int i);

    // [low 32 bits, high 32 bits].
    static std::array<int, 2> LongToInts(int64_t a);
    static int64_t IntsToLong(int a1, int a2);

    // t clamped to [0, 1000]; (b*t + (1000 - t)*a) / 1000 truncated toward zero.
    static int IntLerp(int a, int b, int t);
    // val clamped to [min, max]; (val - min) / (max - min). Throws the zero-denominator error when min ==
    // max.
    static Rational IntInverseLerp(int min, int max, int val);
};

}  // namespace KTN::Core

/*
 * Pins the numeric edge cases of CoreMath, Rational and KTNMath with fixed inputs and expected
 * results. The integer versions take their interpolation factor in thousandths and truncate, while
 * the floating-point versions take it from 0 to 1. Clamping, zero-width ranges and values near the
 * integer limits get most of the cases, since small changes in the arithmetic show there first.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <stdexcept>

#include "framework/CoreMath.h"
#include "framework/KTNMath.h"

using KTN::KTNMath;
using KTN::Core::CoreMath;
using KTN::Core::Rational;

TEST(CoreMath, IntSqrtIsTheFloorOfTheRoot) {
    struct Case {
        int num, root;
    };
    // 46340 squared is 2147395600, just under INT_MAX, while 46341 squared no longer fits in 32
    // bits. A search that squares its candidate in int would overflow on this case.
    for (Case c : {Case{0, 0}, {1, 1}, {2, 1}, {3, 1}, {4, 2}, {15, 3}, {16, 4}, {17, 4}, {INT_MAX, 46340}})
        EXPECT_EQ(CoreMath::IntSqrt(c.num), c.root) << c.num;
    EXPECT_EQ(CoreMath::LongSqrt(1000000000000LL), 1000000);
    EXPECT_EQ(CoreMath::LongSqrt(999999999999LL), 999999);
}

TEST(CoreMath, IntSqrtOfNegativeIsZero) {
    EXPECT_EQ(CoreMath::IntSqrt(-1), 0);
    EXPECT_EQ(CoreMath::IntSqrt(-16), 0);
    EXPECT_EQ(CoreMath::LongSqrt(-5), 0);
}

TEST(CoreMath, ClampTestsTheUpperBoundFirst) {
    EXPECT_EQ(CoreMath::Clamp(5, 0, 3), 3);
    EXPECT_EQ(CoreMath::Clamp(-1, 0, 3), 0);
    EXPECT_EQ(CoreMath::Clamp(2, 0, 3), 2);
    // 5 exceeds the maximum of 2 and returns at once. Testing the minimum first would give 4.
    EXPECT_EQ(CoreMath::Clamp(5, 4, 2), 2);  // min above max: a value above both gets max
    EXPECT_EQ(CoreMath::Max(2, -3), 2);
    EXPECT_EQ(CoreMath::Min(2, -3), -3);
}

TEST(CoreMath, LerpClampsT) {
    EXPECT_FLOAT_EQ(CoreMath::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
    EXPECT_FLOAT_EQ(CoreMath::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
    EXPECT_FLOAT_EQ(CoreMath::Lerp(2.0f, 4.0f, 3.0f), 4.0f);
}

TEST(CoreMath, InverseLerpOnRisingAndFallingRanges) {
    struct Case {
        float from, to, value, expected;
    };
    // On a falling range the fraction still runs from the first bound to the second: for 10 to 0,
    // the value 2.5 gives (10 - 2.5) / 10 = 0.75.
    for (Case c : {Case{0, 10, 5, 0.5f},
                   {0, 10, -1, 0},
                   {0, 10, 11, 1},
                   {10, 0, 12, 0},
                   {10, 0, -1, 1},
                   {10, 0, 2.5f, 0.75f}}) {
        EXPECT_FLOAT_EQ(CoreMath::InverseLerp(c.from, c.to, c.value), c.expected) << c.from << " " << c.to;
        EXPECT_DOUBLE_EQ(CoreMath::InverseLerp(double(c.from), double(c.to), double(c.value)), c.expected);
    }
    // A zero-width range gives 0 / 0 here, while IntInverseLerp throws for the same situation
    // because an integer ratio has no NaN.
    EXPECT_TRUE(std::isnan(CoreMath::InverseLerp(3.0f, 3.0f, 3.0f)));
}

TEST(CoreMath, IntLerpInThousandthsClampsT) {
    EXPECT_EQ(CoreMath::IntLerp(0, 10, 500), 5);
    EXPECT_EQ(CoreMath::IntLerp(0, 10, 2000), 10);
    EXPECT_EQ(CoreMath::IntLerp(0, 10, -5), 0);
    EXPECT_EQ(CoreMath::IntLerp(10, 0, 333), 6);    // 6670 / 1000
    EXPECT_EQ(CoreMath::IntLerp(0, -10, 250), -2);  // -2.5 truncated toward zero
}

TEST(CoreMath, IntInverseLerpClampsAndGivesARational) {
    EXPECT_TRUE(CoreMath::IntInverseLerp(0, 8, 2) == Rational(1, 4));
    EXPECT_TRUE(CoreMath::IntInverseLerp(0, 8, 20).IsOne());
    EXPECT_TRUE(CoreMath::IntInverseLerp(0, 8, -3).IsZero());
    EXPECT_THROW(CoreMath::IntInverseLerp(4, 4, 4), std::domain_error);
}

TEST(CoreMath, LongSplitsIntoLowAndHighWordsAndBack) {
    // -1 and 0xFFFFFFFF share the low word -1 and differ only in the high word, -1 against 0.
    // Joining must therefore not sign-extend the low word, or the second would come back as the
    // first.
    for (int64_t v : {0LL, 1LL, -1LL, 0x123456789ABCDEF0LL, LLONG_MIN, LLONG_MAX, 0xFFFFFFFFLL}) {
        auto parts = CoreMath::LongToInts(v);
        EXPECT_EQ(CoreMath::IntsToLong(parts[0], parts[1]), v);
    }
    auto parts = CoreMath::LongToInts(0x00000002FFFFFFFFLL);
    EXPECT_EQ(parts[0], -1);
    EXPECT_EQ(parts[1], 2);
    EXPECT_EQ(CoreMath::Squared(-7), 49);
}

TEST(KTNMath, IntegerVectorLerpMagnitudeAndDistance) {
    EXPECT_EQ(KTNMath::Vector3IntLerp({0, 10, -10}, {1000, 20, 10}, 500), glm::ivec3(500, 15, 0));
    EXPECT_EQ(KTNMath::Vector3IntLerp({0, 0, 0}, {10, 10, 10}, 5000), glm::ivec3(10, 10, 10));
    EXPECT_EQ(KTNMath::IntMagnitude({3, 4, 0}), 5);
    // The sum of squares is 20000000000, whose root is 141421.36, cut to 141421.
    EXPECT_EQ(KTNMath::IntMagnitude({100000, 100000, 0}), 141421);  // squares beyond 32 bits
    EXPECT_EQ(KTNMath::IntDistance({1, 1, 1}, {4, 5, 1}), 5);
    EXPECT_EQ(KTNMath::Vector3IntDot({1, 2, 3}, {4, -5, 6}), 12);
}

TEST(KTNMath, NormalizedHasLengthAboutAThousand) {
    // Each component is scaled by 1000 over the length: 3 * 1000 / 5 = 600 and 4 * 1000 / 5 = 800.
    // The zero vector has no direction and stays zero instead of dividing by its length.
    EXPECT_EQ(KTNMath::normalized({3, 4, 0}), glm::ivec3(600, 800, 0));
    EXPECT_EQ(KTNMath::Vector3IntNormalize({0, 0, -7}), glm::ivec3(0, 0, -1000));
    EXPECT_EQ(KTNMath::Vector3IntNormalize({0, 0, 0}), glm::ivec3(0, 0, 0));
    EXPECT_TRUE(KTNMath::IsNaN({0.0f, std::nanf(""), 1.0f}));
    // Infinity is not NaN and must not be reported as one.
    EXPECT_FALSE(KTNMath::IsNaN({0.0f, INFINITY, 1.0f}));
}

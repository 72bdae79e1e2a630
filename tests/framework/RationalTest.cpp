/*
 * Pins down the fraction type through its stored numerator and denominator. Construction, Set and
 * the operators are all expected to leave lowest terms with the sign on the numerator, and the
 * equality, hash and text checks build on that form. The remaining tests fix the edges: zero
 * denominators throw, conversions to whole numbers truncate, and products wrap in 32 bits.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "framework/Rational.h"

using KTN::Core::Rational;

namespace {

// Looks at the stored pair instead of using ==, so an unreduced result or a misplaced sign shows
// up as such.
void ExpectFields(const Rational& r, int numerator, int denominator) {
    EXPECT_EQ(r.Numerator(), numerator);
    EXPECT_EQ(r.Denominator(), denominator);
}

}  // namespace

TEST(Rational, ConstructorsStoreLowestTermsWithPositiveDenominator) {
    ExpectFields(Rational(), 0, 1);
    ExpectFields(Rational(7), 7, 1);
    ExpectFields(Rational(2, -4), -1, 2);
    ExpectFields(Rational(-2, -4), 1, 2);
    ExpectFields(Rational(-6, 3), -2, 1);
    // Zero needs its own care: Gcd gives 0 when either argument is 0, so dividing both parts by it
    // would divide by zero.
    ExpectFields(Rational(0, -5), 0, 1);
    Rational r(3, 9);
    r.Set(10, -15);
    ExpectFields(r, -2, 3);
}

TEST(Rational, ZeroDenominatorThrows) {
    try {
        Rational(1, 0);
        FAIL() << "no exception";
    } catch (const std::domain_error& e) {
        EXPECT_STREQ(e.what(), "Denominator must not be 0.");
    }
    Rational r(1, 2);
    EXPECT_THROW(r.Set(0, 0), std::domain_error);
    // The rejected Set has left the old value whole.
    ExpectFields(r, 1, 2);
}

TEST(Rational, GcdOfAbsoluteValuesAndZeroWhenEitherIsZero) {
    EXPECT_EQ(Rational::Gcd(12, -18), 6);
    EXPECT_EQ(Rational::Gcd(-7, -7), 7);
    EXPECT_EQ(Rational::Gcd(0, 5), 0);
    EXPECT_EQ(Rational::Gcd(5, 0), 0);
}

TEST(Rational, FloorAndScaledConversionsTruncateTowardZero) {
    // Despite the name this truncates: -1.5 gives -1, where a mathematical floor would give -2.
    EXPECT_EQ(Rational(-3, 2).Floor(), -1);
    EXPECT_EQ(Rational::Floor(Rational(7, 2)), 3);
    EXPECT_EQ(Rational(1, 3).ToCenti(), 33);
    EXPECT_EQ(Rational(2, 3).ToDeci(), 6);
    // -2000 / 3 is -666.67, cut to -666.
    EXPECT_EQ(Rational(-2, 3).ToMilli(), -666);
    EXPECT_DOUBLE_EQ(static_cast<double>(Rational(-1, 4)), -0.25);
    EXPECT_FLOAT_EQ(static_cast<float>(Rational(3, 4)), 0.75f);
}

TEST(Rational, ToStringIsPlainForWholeNumbersAndShowsTheQuotientOtherwise) {
    EXPECT_EQ(Rational(6, 3).ToString(), "2");
    EXPECT_EQ(Rational(2, -4).ToString(), "-1/2 (-0.5)");
    EXPECT_EQ(Rational(0, 3).ToString(), "0");
}

TEST(Rational, EqualityComparesValuesNotSpelling) {
    EXPECT_FALSE(Rational(1, 2) != Rational(2, 4));
    EXPECT_TRUE(Rational(1, 2) != Rational(1, 3));
    EXPECT_TRUE(Rational::one() == Rational::one());
    EXPECT_TRUE(Rational(4, 2) == 2);
    EXPECT_TRUE(Rational::zero().IsZero());
    EXPECT_TRUE(Rational(-3, -3).IsOne());
    EXPECT_EQ(Rational(1, 2).GetHashCode(), Rational(3, 6).GetHashCode());
    // The numerator is combined with the denominator shifted up 16 bits: 1 | 131072 = 131073.
    // Equal values hash alike because 3/6 is already stored as 1/2.
    EXPECT_EQ(Rational(1, 2).GetHashCode(), 1 | (2 << 16));
}

TEST(Rational, OrderingIncludingIntsOnEitherSide) {
    EXPECT_TRUE(Rational(1, 3) < Rational(1, 2));
    EXPECT_TRUE(Rational(-1, 2) < Rational(-1, 3));
    EXPECT_TRUE(Rational(2, 4) <= Rational(1, 2));
    EXPECT_FALSE(Rational(1, 2) < Rational(1, 2));
    EXPECT_TRUE(Rational(3, 2) > 1);
    EXPECT_TRUE(1 < Rational(3, 2));
    EXPECT_TRUE(2 >= Rational(4, 2));
    EXPECT_FALSE(Rational(5, 2) <= 2);
}

TEST(Rational, ArithmeticReducesAndMovesTheSignToTheNumerator) {
    ExpectFields(Rational(1, 2) + Rational(1, 3), 5, 6);
    ExpectFields(Rational(1, 2) - Rational(1, 2), 0, 1);
    ExpectFields(Rational(1, 6) - Rational(1, 3), -1, 6);
    ExpectFields(Rational(2, 3) * Rational(3, 4), 1, 2);
    // Cross multiplying gives 4 / -6, which reduces to 2 / -3 before the sign moves up.
    ExpectFields(Rational(1, 2) / Rational(-3, 4), -2, 3);
    ExpectFields(-Rational(1, 2), -1, 2);
    ExpectFields(+Rational(-1, 2), -1, 2);
    ExpectFields(Rational(1, 2) + 1, 3, 2);
}

TEST(Rational, DivisionByZeroThrows) {
    EXPECT_THROW(Rational(1, 2) / Rational::zero(), std::domain_error);
}

// Overflow raises no exception, so callers must keep their factors small enough for the products
// to fit.
TEST(Rational, CrossProductsWrapIn32Bits) {
    // (2^16 / 1) * (2^16 / 1) = 2^32 wraps to 0.
    ExpectFields(Rational(65536) * Rational(65536), 0, 1);
}

/*
 * Does exact fraction arithmetic on the raw 32-bit fields with wrapping products, then reduces the
 * result. Sums, differences and ordering first bring copies of both operands to a common
 * denominator, while products and quotients multiply the fields directly. The four binary
 * operators, and Set for a non-zero value, finish in _regularize, which restores lowest terms and
 * a positive denominator. Equality, ordering and hashing rely on that form, so new code that
 * writes the fields has to restore it too.
 */
#include "framework/Rational.h"

#include <fmt/format.h>

#include <stdexcept>

#include "framework/IntWrap.h"

namespace KTN::Core {

namespace {

constexpr const char* kZeroDenominator = "Denominator must not be 0.";

// Euclid on 64-bit absolute values, so that INT32_MIN has an absolute value.
int64_t Gcd64(int64_t a, int64_t b) {
    // Euclid alone would return the other number when one is zero; the 0 returned here is what
    // _regularize tests for to store zero as 0/1.
    if (a == 0 || b == 0) return 0;
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    // For 12 and 18 the pair becomes (18, 12), (12, 6), then (6, 0), which gives 6.
    while (b != 0) {
        int64_t t = a % b;
        a = b;
        b = t;
    }
    return a;
}

}  // namespace

Rational::Rational() = default;

Rational::Rational(int int_value) : _numerator(int_value), _denominator(1) {}

Rational::Rational(int new_numerator, int new_denominator) {
    Set(new_numerator, new_denominator);
}

void Rational::Set(int new_numerator, int new_denominator) {
    // Thrown before either field is written, so a failed Set leaves the old value in place.
    if (new_denominator == 0) throw std::domain_error(kZeroDenominator);
    if (new_numerator == 0) {
        _numerator = 0;
        _denominator = 1;
        return;
    }
    _numerator = new_numerator;
    _denominator = new_denominator;
    _regularize();
}

int Rational::Gcd(int a, int b) {
    return static_cast<int32_t>(Gcd64(a, b));
}

int Rational::Floor(Rational r) {
    return r.Floor();
}

int Rational::Floor() const {
    return IntWrap::Div(_numerator, _denominator);
}

int Rational::ToDeci() const {
    // Multiplying before dividing keeps the digit: 1/3 gives 10 / 3 = 3, where dividing first
    // would give 0.
    return IntWrap::Div(IntWrap::Mul(_numerator, 10), _denominator);
}

int Rational::ToCenti() const {
    return IntWrap::Div(IntWrap::Mul(_numerator, 100), _denominator);
}

int Rational::ToMilli() const {
    return IntWrap::Div(IntWrap::Mul(_numerator, 1000), _denominator);
}

Rational::operator double() const {
    return static_cast<double>(_numerator) / static_cast<double>(_denominator);
}

Rational::operator float() const {
    return static_cast<float>(_numerator) / static_cast<float>(_denominator);
}

Rational Rational::operator+() const {
    return *this;
}

Rational Rational::operator-() const {
    Rational r;
    // A change of sign keeps the fraction in lowest terms, so no reduction follows.
    r._numerator = IntWrap::Neg(_numerator);
    r._denominator = _denominator;
    return r;
}

void Rational::_regularize() {
    const int64_t s = (_denominator > 0) - (_denominator < 0);
    // k carries the denominator's sign, so one division both reduces and moves the sign to the
    // numerator: for 6/-4, s is -1 and k is -2, which gives -3/2.
    const int64_t k = s * Gcd64(_numerator, _denominator);
    if (k != 0) {
        // Casting back keeps the low 32 bits: the one value out of range (2^31) wraps like the
        // 32-bit products do.
        _numerator = static_cast<int32_t>(_numerator / k);
        _denominator = static_cast<int32_t>(_denominator / k);
    } else {
        _numerator = 0;
        _denominator = 1;
    }
}

void Rational::_fix_denominator(Rational& other) {
    if (other._denominator == 0) throw std::domain_error(kZeroDenominator);
    // Both denominators are saved first because the lines below overwrite them while still needing
    // the old values: 1/2 and 1/3 become 3/6 and 2/6.
    const int32_t d1 = _denominator;
    const int32_t d2 = other._denominator;
    _numerator = IntWrap::Mul(_numerator, d2);
    _denominator = IntWrap::Mul(d1, d2);
    other._numerator = IntWrap::Mul(other._numerator, d1);
    other._denominator = IntWrap::Mul(d2, d1);
}

Rational operator+(const Rational& a, const Rational& b) {
    Rational x = a, y = b;
    x._fix_denominator(y);
    x._numerator = IntWrap::Add(x._numerator, y._numerator);
    x._regularize();
    return x;
}

Rational operator-(const Rational& a, const Rational& b) {
    Rational x = a, y = b;
    x._fix_denominator(y);
    x._numerator = IntWrap::Sub(x._numerator, y._numerator);
    x._regularize();
    return x;
}

Rational operator*(const Rational& a, const Rational& b) {
    Rational r;
    r._numerator = IntWrap::Mul(a._numerator, b._numerator);
    r._denominator = IntWrap::Mul(a._denominator, b._denominator);
    r._regularize();
    return r;
}

Rational operator/(const Rational& a, const Rational& b) {
    if (b._numerator == 0) throw std::domain_error("Attempted to divide by zero.");
    Rational r;
    r._numerator = IntWrap::Mul(a._numerator, b._denominator);
    // A negative divisor makes this denominator negative until _regularize moves the sign: 1/2
    // divided by -3/4 gives 4/-6, then -2/3.
    r._denominator = IntWrap::Mul(a._denominator, b._numerator);
    r._regularize();
    return r;
}

bool operator==(const Rational& a, const Rational& b) {
    // Every constructor and operation leaves its result in lowest terms, so equal values have equal fields.
    return a._numerator == b._numerator && a._denominator == b._denominator;
}

bool operator<(const Rational& a, const Rational& b) {
    Rational x = a, y = b;
    x._fix_denominator(y);
    // Over a common positive denominator the numerators decide, as long as the products fit in 32
    // bits: 1/2 < 2/3 becomes 3 < 4.
    return x._numerator < y._numerator;
}

bool operator<=(const Rational& a, const Rational& b) {
    Rational x = a, y = b;
    x._fix_denominator(y);
    return x._numerator <= y._numerator;
}

std::string Rational::ToString() const {
    if (_denominator == 1) return std::to_string(_numerator);
    return fmt::format("{0}/{1} ({2})", _numerator, _denominator, static_cast<float>(*this));
}

int Rational::GetHashCode() const {
    // Equal values have equal fields and so equal hashes. The shift drops the denominator's upper
    // 16 bits; 3/2 gives 3 | 131072 = 131075.
    return static_cast<int32_t>(static_cast<uint32_t>(_numerator) |
                                (static_cast<uint32_t>(_denominator) << 16));
}

}  // namespace KTN::Core

#pragma once
#include <cstdint>
#include <string>

namespace KTN::Core {

// An exact fraction of 32-bit integers, always kept in lowest terms with a positive denominator
// (zero is 0/1). Products are plain 32-bit products that wrap on overflow.
class Rational {
public:
    Rational();
    Rational(int int_value);  // implicit: an int is n/1
    Rational(int new_numerator, int new_denominator);
    Rational(const Rational& r) = default;
    Rational& operator=(const Rational& r) = default;

    // Throws std::domain_error "Denominator must not be 0." for a zero denominator.
    void Set(int new_numerator, int new_denominator);

    static Rational zero() { return Rational(); }
    static Rational one() { return Rational(1); }

    // Greatest common divisor of the absolute values; 0 when either is 0.
    static int Gcd(int a, int b);

    // Numerator / denominator truncated toward zero.
    static int Floor(Rational r);
    int Floor() const;
    int ToDeci() const;
    int ToCenti() const;
    int ToMilli() const;

    bool IsZero() const { return _numerator == 0; }
    bool IsOne() const { return _numerator == _denominator; }

    int Numerator() const { return _numerator; }
    int Denominator() const { return _denominator; }

    explicit operator double() const;
    explicit operator float() const;

    Rational operator+() const;
    Rational operator-() const;

    friend Rational operator+(const Rational& a, const Rational& b);
    friend Rational operator-(const Rational& a, const Rational& b);
    friend Rational operator*(const Rational& a, const Rational& b);
    // Throws std::domain_error "Attempted to divide by zero." for a zero divisor.
    friend Rational operator/(const Rational& a, const Rational& b);

    friend bool operator==(const Rational& a, const Rational& b);
    friend bool operator!=(const Rational& a, const Rational& b) { return !(a == b); }
    friend bool operator<(const Rational& a, const Rational& b);
    friend bool operator<=(const Rational& a, const Rational& b);
    friend bool operator>(const Rational& a, const Rational& b) { return b < a; }
    friend bool operator>=(const Rational& a, const Rational& b) { return b <= a; }

    // The numerator alone when the denominator is 1, else "n/d (quotient)".
    std::string ToString() const;
    int GetHashCode() const;

private:
    void _regularize();
    // Brings this and other to the common denominator D1*D2 (both change).
    void _fix_denominator(Rational& other);

    int32_t _numerator = 0;
    int32_t _denominator = 1;
};

}  // namespace KTN::Core

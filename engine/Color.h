/*
 * Holds colours as plain values, in float or 8-bit channels, with named constants and the
 * arithmetic for blending the float ones.
 */
#pragma once
#include <cstdint>

namespace engine {

// An RGBA colour of four float channels, nominally 0 to 1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    // Compares the floats exactly, with no tolerance, so a computed colour may differ from a
    // constant it looks the same as.
    bool operator==(const Color&) const = default;

    static const Color white;
    static const Color black;
    static const Color clear;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color gray;
    static const Color cyan;
    static const Color magenta;
};

// The constants are defined out here because Color is still incomplete inside its own body, where
// they can only be declared.
inline constexpr Color Color::white{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::blue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::yellow{1.0f, 0.92f, 0.016f, 1.0f};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::magenta{1.0f, 0.0f, 1.0f, 1.0f};

// Per channel, as colours are blended.
constexpr Color operator+(const Color& x, const Color& y) {
    // Sums are not clamped: white plus white has 2 in each channel, alpha included.
    return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
constexpr Color operator*(const Color& x, float f) {
    // Alpha is scaled too, so white times 0.5 is half transparent as well as gray.
    return {x.r * f, x.g * f, x.b * f, x.a * f};
}

// A colour of four 8-bit channels.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    bool operator==(const Color32&) const = default;
};

}  // namespace engine

#pragma once
#include <cstdint>

namespace engine {

// A colour of four float channels, nominally 0 to 1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
    bool operator==(const Color&) const = default;
};

// A colour of four 8-bit channels.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;
    bool operator==(const Color32&) const = default;
};

}  // namespace engine

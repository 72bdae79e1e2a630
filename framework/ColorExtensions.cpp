/*
 * Reads, replaces and prints colour channels. The colour passed in is left untouched, as changes
 * are made on a copy. Reading and writing by letter share one lookup, so both accept the same
 * lower-case letters.
 */
#include "framework/ColorExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace KTN {

namespace {

float* Channel(engine::Color& color, char cChan) {
    switch (cChan) {
        case 'r':
            return &color.r;
        case 'g':
            return &color.g;
        case 'b':
            return &color.b;
        case 'a':
            return &color.a;
        default:
            return nullptr;
    }
}

uint8_t ToByte(float channel) {
    // Clamping comes first because the cast cannot hold values outside 0 to 255. Halves round up:
    // 0.5 gives 127.5 and so 128, and 1.2 gives 255.
    return static_cast<uint8_t>(std::round(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

engine::Color ColorExtensions::Alpha(const engine::Color& color, float alpha) {
    engine::Color result = color;
    result.a = alpha;
    return result;
}

engine::Color ColorExtensions::SetChan(const engine::Color& vColor, char cChan, float fVal) {
    engine::Color result = vColor;
    // An unknown letter gives back the colour unchanged.
    if (float* channel = Channel(result, cChan)) *channel = fVal;
    return result;
}

float ColorExtensions::GetChan(const engine::Color& vColor, char cChan) {
    // The lookup returns a mutable pointer, so it needs a copy it may point into.
    engine::Color copy = vColor;
    const float* channel = Channel(copy, cChan);
    return channel ? *channel : 0.0f;
}

std::string ColorExtensions::ToHex(const engine::Color32& color) {
    return fmt::format("0x{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

std::string ColorExtensions::ToHex(const engine::Color& color) {
    return ToHex(engine::Color32{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)});
}

}  // namespace KTN

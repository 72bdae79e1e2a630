#pragma once
#include <string>

#include "engine/Color.h"

namespace KTN {

// Colour helpers. Channels are named by 'r', 'g', 'b' and 'a'; any other character names none.
struct ColorExtensions {
    static engine::Color Alpha(const engine::Color& color, float alpha);
    static engine::Color SetChan(const engine::Color& vColor, char cChan, float fVal);
    static float GetChan(const engine::Color& vColor, char cChan);
    // "0x" and red, green, blue as two upper-case hexadecimal digits each; alpha is not written.
    static std::string ToHex(const engine::Color32& color);
    static std::string ToHex(const engine::Color& color);
};

}  // namespace KTN

#pragma once
#include <string>
#include <string_view>

#include "engine/Color.h"

namespace KTN {

// Rich-text tags around a text, for log lines, debug overlays and cheat texts. The text is not escaped.
struct StringExtensions {
    // "<color=#RRGGBBAA>text</color>", channels rounded to 0..255 and written in upper-case hexadecimal.
    static std::string InColor(std::string_view text, const engine::Color& color);
    // "<color=" + color + ">text</color>": a colour name or "#" and hexadecimal digits.
    static std::string InColor(std::string_view text, std::string_view color);
    static std::string InRed(std::string_view text);
    static std::string InGreen(std::string_view text);
    static std::string InBlue(std::string_view text);
    static std::string InCyan(std::string_view text);
    static std::string InYellow(std::string_view text);
    static std::string InSize(std::string_view text, int size);
    // The percentage is ratio x 100 truncated toward zero.
    static std::string InSizeRatio(std::string_view text, float ratio);
    // "<pos=N%>text", without a closing tag.
    static std::string AtPos(std::string_view text, float ratio);
    static std::string InBold(std::string_view text);
    static std::string InItalic(std::string_view text);
};

}  // namespace KTN

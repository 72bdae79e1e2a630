/*
 * Wraps texts in rich-text tags by formatting them into new strings. The named-colour helpers go
 * through the `Color` overload, so their tags hold eight hexadecimal digits instead of a name. As
 * the text is inserted unchanged, calls can be nested to combine tags.
 */
#include "framework/StringExtensions.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace KTN {

namespace {

// Clamping comes before scaling, so 1.5 gives 255 and -0.2 gives 0, which fit two hexadecimal
// digits. 0.5 gives 127.5, rounded to 128.
unsigned ToByte(float channel) {
    return static_cast<unsigned>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

// The cast drops the fraction: 0.756 gives 75.
int Percent(float ratio) {
    return static_cast<int>(ratio * 100.0f);
}

}  // namespace

std::string StringExtensions::InColor(std::string_view text, const engine::Color& color) {
    // Zero padding keeps each channel two digits wide: 5 is written as 05, so the digits after it
    // don't shift.
    return fmt::format("<color=#{:02X}{:02X}{:02X}{:02X}>{}</color>", ToByte(color.r), ToByte(color.g),
                       ToByte(color.b), ToByte(color.a), text);
}

std::string StringExtensions::InColor(std::string_view text, std::string_view color) {
    return fmt::format("<color={}>{}</color>", color, text);
}

std::string StringExtensions::InRed(std::string_view text) {
    return InColor(text, engine::Color::red);
}
std::string StringExtensions::InGreen(std::string_view text) {
    return InColor(text, engine::Color::green);
}
std::string StringExtensions::InBlue(std::string_view text) {
    return InColor(text, engine::Color::blue);
}
std::string StringExtensions::InCyan(std::string_view text) {
    // These channels give the tag "#00FFFFFF".
    return InColor(text, engine::Color{0, 1, 1, 1});
}
std::string StringExtensions::InYellow(std::string_view text) {
    return InColor(text, engine::Color::yellow);
}

std::string StringExtensions::InSize(std::string_view text, int size) {
    return fmt::format("<size={}>{}</size>", size, text);
}

std::string StringExtensions::InSizeRatio(std::string_view text, float ratio) {
    return fmt::format("<size={}%>{}</size>", Percent(ratio), text);
}

std::string StringExtensions::AtPos(std::string_view text, float ratio) {
    return fmt::format("<pos={0}%>{1}", Percent(ratio), text);
}

std::string StringExtensions::InBold(std::string_view text) {
    return fmt::format("<b>{}</b>", text);
}
std::string StringExtensions::InItalic(std::string_view text) {
    return fmt::format("<i>{}</i>", text);
}

}  // namespace KTN

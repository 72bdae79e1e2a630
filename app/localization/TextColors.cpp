/*
 * Turns a colour's name into the hex digits that the colour markup writes after "#".
 */
#include "app/localization/TextColors.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/FieldVisitor.h"

namespace KTN {

void TextColors::Describe(engine::FieldVisitor& visitor) {
    Asset::Describe(visitor);
    visitor.Field("colorNames", colorNames);
}

void TextColors::ColorName::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("Name", Name);
    visitor.Field("Color", Color);
}

std::string TextColors::GetRGB(std::string_view name) const {
    // Names must match exactly, and the first match wins.
    for (const ColorName& entry : colorNames) {
        if (entry.Name != name) continue;
        // NaN is replaced first because clamp would let it through to the rounding. A channel of
        // 0.5 gives 127.5, rounded to 128 and printed as "80".
        const auto channel = [](float value) {
            return static_cast<unsigned>(
                std::lround(std::clamp(std::isnan(value) ? 0.0f : value, 0.0f, 1.0f) * 255.0f));
        };
        // Four channels of two digits each, plus the terminator.
        char digits[9];
        std::snprintf(digits, sizeof digits, "%02X%02X%02X%02X", channel(entry.Color.r),
                      channel(entry.Color.g), channel(entry.Color.b), channel(entry.Color.a));
        return digits;
    }
    return "FFFFFF";
}

}  // namespace KTN

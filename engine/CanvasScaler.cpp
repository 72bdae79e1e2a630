/*
 * Turns a screen size into one interface scale factor, either the fixed setting or a blend of the
 * width and height ratios.
 */
#include "engine/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/FieldVisitor.h"

namespace engine {

void CanvasScaler::Describe(FieldVisitor& v) {
    Component::Describe(v);
    v.Field("uiScaleMode", uiScaleMode);
    v.Field("scaleFactor", scaleFactor);
    v.Field("referenceResolution", referenceResolution);
    v.Field("matchWidthOrHeight", matchWidthOrHeight);
}

float CanvasScaler::ScaleFactorFor(glm::vec2 screenSize) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
        screenSize.y <= 0.0f)
        return 1.0f;
    // Blending the logarithms keeps a match of 0.5 fair: half as wide and twice as tall gives 1.
    const float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // For a reference of 800 by 600, a screen of 1600 by 600 gives logarithms 1 and 0: match 0
    // scales by 2, match 1 by 1, and match 0.5 by about 1.41.
    const float logWidth = std::log2(screenSize.x / referenceResolution.x);
    const float logHeight = std::log2(screenSize.y / referenceResolution.y);
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

}  // namespace engine

#pragma once
#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {

// How a canvas scaler chooses the scale factor: a fixed one, or one that fits a reference resolution.
enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

// Scales the interface of the root canvas on the same object. With a reference resolution the factor is
// the screen-to-reference ratio of width and of height, blended geometrically by `matchWidthOrHeight`
// (0: width only, 1: height only), so a screen twice the reference in both directions scales by 2.
class CanvasScaler final : public Component {
public:
    ENGINE_TYPE(CanvasScaler, Component)
    void Describe(FieldVisitor& visitor) override;

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;  // the factor of ConstantPixelSize
    glm::vec2 referenceResolution{800.0f, 600.0f};
    float matchWidthOrHeight = 0.0f;  // 0..1

    // The factor for a screen of `screenSize` pixels (never 0 or negative: 1 for a degenerate setting).
    float ScaleFactorFor(glm::vec2 screenSize) const;
};

// Lets a canvas take pointer events: only the elements of canvases with an enabled hit tester are hit.
class CanvasHitTester final : public Component {
public:
    ENGINE_TYPE(CanvasHitTester, Component)
};

}  // namespace engine

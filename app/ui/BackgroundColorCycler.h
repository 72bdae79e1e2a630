#pragma once
#include <vector>

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/TypeInfo.h"

namespace engine {
class Image;
}

// Cross-fades a set of images through a list of colours, round and round, until told otherwise.
class BackgroundColorCycler : public engine::Component {
public:
    ENGINE_TYPE(BackgroundColorCycler, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    engine::Routine OnFirstFrame() override;

    std::vector<engine::Ref<engine::Image>> images;
    engine::Color defaultColor = engine::Color::white;
    float colorsCrossFadeTime = 5.0f;    // seconds of each fade of the cycle
    float newColorCrossFadeTime = 2.0f;  // seconds of the first fade after SetColors
    std::vector<engine::Color> colors;
    int currentColorIndex = 0;

    // The first image's colour, or defaultColor without images.
    engine::Color CurrentColor() const;
    void SetColor(engine::Color color);
    // Restarts the cycle on `newColors`; with `insta` the images take the first colour at once.
    void SetColors(const std::vector<engine::Color>& newColors, bool insta);
    // The cycle, its first fade at `speed` (fades per second), the others over colorsCrossFadeTime.
    engine::Routine ColorsCrossFadeRoutine(float speed);
    // One fade of 1 / `speed` seconds of game time.
    engine::Routine LerpBackgroundColors(engine::Color from, engine::Color to, float speed);
};

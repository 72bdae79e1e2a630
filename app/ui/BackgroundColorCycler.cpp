/*
 * Paints a set of images with one shared colour and fades it along a list in an endless routine.
 * SetColors starts the cycle; before that the images only receive the default colour. Each fade is
 * a nested routine that the cycle awaits before it moves its index on.
 */
#include "app/ui/BackgroundColorCycler.h"

#include <algorithm>

#include "engine/FieldVisitor.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"

namespace {
engine::Color Blend(engine::Color from, engine::Color to, float t) {
    // The clamp keeps a long frame from overshooting the target colour.
    t = std::clamp(t, 0.0f, 1.0f);
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}
}  // namespace

void BackgroundColorCycler::Describe(engine::FieldVisitor& v) {
    engine::Component::Describe(v);
    v.Field("images", images);
    v.Field("defaultColor", defaultColor);
    v.Field("colorsCrossFadeTime", colorsCrossFadeTime);
    v.Field("newColorCrossFadeTime", newColorCrossFadeTime);
    v.Field("colors", colors);
    v.Field("currentColorIndex", currentColorIndex);
}

engine::Routine BackgroundColorCycler::OnFirstFrame() {
    SetColor(defaultColor);
    return {};
}

engine::Color BackgroundColorCycler::CurrentColor() const {
    const engine::Image* first = images.empty() ? nullptr : images.front().Get();
    return first ? first->color : defaultColor;
}

void BackgroundColorCycler::SetColor(engine::Color color) {
    for (const engine::Ref<engine::Image>& image : images)
        if (image) image->color = color;
}

void BackgroundColorCycler::SetColors(const std::vector<engine::Color>& newColors, bool insta) {
    // The old cycle must stop first, or two routines would write the same images. An empty list
    // therefore also ends the cycle, and the images keep their present colour.
    StopAllRoutines();
    colors = newColors;
    if (colors.empty()) {
        engine::Debug::LogError("BackgroundColorCycler on " + GetSceneObject()->GetName() +
                                ": no colours to cycle");
        return;
    }
    // Without `insta` the old index stays: at index 1 the first fade goes to the new colors[2], or
    // to colors[0] if the list is too short.
    if (insta) {
        currentColorIndex = 0;
        SetColor(colors[0]);
    }
    // Speed is the inverse of the duration: 2 seconds give 0.5 per second.
    StartRoutine(ColorsCrossFadeRoutine(1.0f / newColorCrossFadeTime));
}

engine::Routine BackgroundColorCycler::ColorsCrossFadeRoutine(float speed) {
    while (!colors.empty()) {
        int next = currentColorIndex + 1;
        if (next < 0 || next >= static_cast<int>(colors.size())) next = 0;
        // Starting from the colour on screen avoids a jump when a fade was interrupted.
        const engine::Color from = CurrentColor();
        const engine::Color to = colors[next];
        co_await LerpBackgroundColors(from, to, speed);
        currentColorIndex = next;
        speed = 1.0f / colorsCrossFadeTime;
    }
}

engine::Routine BackgroundColorCycler::LerpBackgroundColors(engine::Color from, engine::Color to,
                                                            float speed) {
    float t = 0.0f;
    while (t < 1.0f) {
        SetColor(Blend(from, to, t));
        t += speed * engine::Time::DeltaTime();
        co_await engine::WaitForNextFrame{};
    }
    // The loop ends without painting t = 1, so the exact target is set here.
    SetColor(to);
}

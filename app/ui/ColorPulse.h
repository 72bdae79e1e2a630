#pragma once
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {
class Image;
class RawImage;
}  // namespace engine

// Blinks its object's image to `colorTo` and back `blinkCount` times, each blink 2 / `speed` seconds of
// game time, then restores the colour the image had at creation.
class ColorBlink : public engine::Component {
public:
    ENGINE_TYPE(ColorBlink, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    // Takes the image and its colour; starts blinking with `playOnAwake`.
    void OnCreated() override;

    // Starts a blink (beside one that runs).
    void StartBlink();
    // Back to the stored colour; every blink stops.
    void StopBlink();

    bool playOnAwake = false;
    int blinkCount = 3;
    engine::Color colorTo;
    float speed = 1.0f;
    engine::Color colorFrom;
    engine::Ref<engine::Image> img;

private:
    engine::Routine Blink();
};

// Pulses the colour of a list of graphics from `fromColor` to `toColor` and back, shaped by `pulseCurve`,
// `pulseCount` times (or without end), each pulse 2 / `speed` seconds of game time; with `alphaOnly` each
// graphic keeps its own red, green and blue. The images are written every frame only while it pulses.
template <class G>
class BasicColorPulse : public engine::Component {
public:
    void Describe(engine::FieldVisitor& visitor) override;
    // Starts with `playOnEnable`, and again `delay` seconds later with `playDelayed`.
    void OnEnabled() override;
    void OnFrame() override;

    const engine::Color& FromColor() const { return fromColor; }
    void FromColor(const engine::Color& value) { fromColor = value; }
    const engine::Color& ToColor() const { return toColor; }
    void ToColor(const engine::Color& value) { toColor = value; }
    float Speed() const { return speed; }
    void Speed(float value) { speed = value; }
    bool Pulsing() const { return pulsing; }

    // Nothing while pulsing; otherwise from `fromColor`, t = 0.
    void StartPulse();
    // Nothing while not pulsing; otherwise back to `fromColor`, over 0.3 s with `fade`.
    void StopPulse(bool fade);
    void SetColor(const engine::Color& color);
    // Tweens every graphic towards the colour (all four channels) over `time` seconds.
    void TweenColor(const engine::Color& color, float time);

    bool playOnEnable = false;
    bool playDelayed = false;
    bool alphaOnly = false;
    engine::Color fromColor;
    engine::Color toColor;
    int pulseCount = 3;
    bool infinitePulse = false;
    float speed = 1.0f;
    float delay = 1.0f;
    std::vector<engine::Ref<G>> images;
    engine::AnimationCurve pulseCurve;
    bool pulsing = false;
    float t = 0.0f;

protected:
    BasicColorPulse();
};

class ColorPulse : public BasicColorPulse<engine::Image> {
public:
    ENGINE_TYPE(ColorPulse, BasicColorPulse<engine::Image>)
};

class ColorPulseRawImage : public BasicColorPulse<engine::RawImage> {
public:
    ENGINE_TYPE(ColorPulseRawImage, BasicColorPulse<engine::RawImage>)
};

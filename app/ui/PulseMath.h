#pragma once
#include <cmath>

#include "engine/AnimationCurve.h"
#include "engine/Color.h"

// The shared arithmetic of the interface pulses and blinks.
namespace PulseMath {

// Rises from 0 to 1 while t goes from 0 to 1, falls back to 0 from 1 to 2, and so on.
inline float PingPong(float t) {
    const float phase = std::fmod(std::fabs(t), 2.0f);
    return phase <= 1.0f ? phase : 2.0f - phase;
}

// The colour `f` of the way from `from` to `to` (not clamped).
inline engine::Color Blend(const engine::Color& from, const engine::Color& to, float f) {
    return {from.r + (to.r - from.r) * f, from.g + (to.g - from.g) * f, from.b + (to.b - from.b) * f,
            from.a + (to.a - from.a) * f};
}

// The default shaping curve: a straight line from (0, 0) to (1, 1).
inline engine::AnimationCurve Linear() {
    return engine::AnimationCurve({{0.0f, 0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 1.0f, 1.0f}});
}

}  // namespace PulseMath

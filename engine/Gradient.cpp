#include "engine/Gradient.h"

#include <algorithm>

#include "engine/FieldVisitor.h"

namespace engine {

namespace {

// The keys' most a gradient takes; more are refused as the data is read.
constexpr size_t kMaxKeys = 64;

// The value at t of keys sorted or not by time: the blend between the last key at or before t and the
// first after it.
template <class Key, class Value, class Get>
Value Blend(const std::vector<Key>& keys, float t, Value none, Get get) {
    if (keys.empty()) return none;
    const Key* before = nullptr;
    const Key* after = nullptr;
    for (const Key& key : keys) {
        if (key.time <= t && (before == nullptr || key.time >= before->time)) before = &key;
        if (key.time > t && (after == nullptr || key.time < after->time)) after = &key;
    }
    if (before == nullptr) return get(*after);
    if (after == nullptr) return get(*before);
    const float span = after->time - before->time;
    const float f = span > 0.0f ? (t - before->time) / span : 0.0f;
    return get(*before) * (1.0f - f) + get(*after) * f;
}

}  // namespace

void GradientColorKey::Describe(FieldVisitor& visitor) {
    visitor.Field("color", color);
    visitor.Field("time", time);
}

void GradientAlphaKey::Describe(FieldVisitor& visitor) {
    visitor.Field("alpha", alpha);
    visitor.Field("time", time);
}

void Gradient::Describe(FieldVisitor& visitor) {
    visitor.Field("colorKeys", colorKeys, kMaxKeys);
    visitor.Field("alphaKeys", alphaKeys, kMaxKeys);
}

Color Gradient::Evaluate(float t) const {
    Color color = Blend(colorKeys, t, Color::white, [](const GradientColorKey& k) { return k.color; });
    color.a = Blend(alphaKeys, t, 1.0f, [](const GradientAlphaKey& k) { return k.alpha; });
    return color;
}

void GradientEffect::Describe(FieldVisitor& visitor) {
    Component::Describe(visitor);
    visitor.Field("gradient", gradient);
}

}  // namespace engine

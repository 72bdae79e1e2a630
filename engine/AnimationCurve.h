#pragma once
#include <vector>

namespace engine {

class FieldVisitor;

// One key of a curve: a value at a time, with the slopes on its left (in) and right (out).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    void Describe(FieldVisitor& visitor);
};

// A curve through keys sorted by time, cubic Hermite between two keys and holding the first or last value
// outside them; no keys evaluate to 0. In JSON: {"keys": [{"time", "value", "inTangent", "outTangent"}]}.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    float Evaluate(float time) const;

    // Adds a key with smooth slopes: the new key and its neighbours get the slope of the line through their
    // own neighbours (the one segment's slope at either end, 0 for a lone key; 0 at a key higher or lower
    // than both neighbours, so the curve never overshoots there). A key at a time already keyed is
    // refused: answers its index, or -1 when refused.
    int AddKey(float time, float value);
    // Adds a key with the slopes it gives; -1 when its time is already keyed.
    int AddKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return keyList; }
    int length() const { return static_cast<int>(keyList.size()); }

    void Describe(FieldVisitor& visitor);

private:
    void SmoothTangents(int index);
    std::vector<Keyframe> keyList;
};

}  // namespace engine

#include "engine/AnimationCurve.h"

#include <algorithm>

#include "engine/FieldVisitor.h"

namespace engine {

namespace {
constexpr size_t kWalkedKeys = 8;
}  // namespace

void Keyframe::Describe(FieldVisitor& v) {
    v.Field("time", time);
    v.Field("value", value);
    v.Field("inTangent", inTangent);
    v.Field("outTangent", outTangent);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keyList(std::move(keys)) {
    std::stable_sort(keyList.begin(), keyList.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

void AnimationCurve::Describe(FieldVisitor& v) {
    v.Field("keys", keyList);
    if (v.IsReading())
        std::stable_sort(keyList.begin(), keyList.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float AnimationCurve::Evaluate(float time) const {
    const size_t count = keyList.size();
    if (count == 0) return 0.0f;
    const Keyframe* keys = keyList.data();
    if (time <= keys[0].time) return keys[0].value;
    if (time >= keys[count - 1].time) return keys[count - 1].value;
    // The first key after `time`: the segment is [upper - 1, upper]. Most curves have a handful of keys,
    // which a walk from the start finds sooner than a binary search; the last key is after `time`, so the
    // walk stops by it.
    size_t upper = 1;
    if (count <= kWalkedKeys) {
        while (keys[upper].time <= time) ++upper;
    } else {
        upper =
            static_cast<size_t>(std::upper_bound(keys, keys + count, time,
                                                 [](float t, const Keyframe& key) { return t < key.time; }) -
                                keys);
    }
    const Keyframe& a = keys[upper - 1];
    const Keyframe& b = keys[upper];
    const float span = b.time - a.time;
    if (span <= 0.0f) return b.value;
    const float t = (time - a.time) / span;
    const float t2 = t * t;
    const float t3 = t2 * t;
    const float h00 = 2.0f * t3 - 3.0f * t2 + 1.0f;
    const float h10 = t3 - 2.0f * t2 + t;
    const float h01 = -2.0f * t3 + 3.0f * t2;
    const float h11 = t3 - t2;
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto at = std::lower_bound(keyList.begin(), keyList.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (at != keyList.end() && at->time == key.time) return -1;
    const auto index = at - keyList.begin();  // before the insertion moves the keys
    keyList.insert(at, key);
    return static_cast<int>(index);
}

int AnimationCurve::AddKey(float time, float value) {
    const int index = AddKey(Keyframe{time, value, 0.0f, 0.0f});
    if (index < 0) return -1;
    for (int i = index - 1; i <= index + 1; ++i) SmoothTangents(i);
    return index;
}

void AnimationCurve::SmoothTangents(int index) {
    if (index < 0 || index >= length()) return;
    Keyframe& key = keyList[index];
    const Keyframe* before = index > 0 ? &keyList[index - 1] : nullptr;
    const Keyframe* after = index + 1 < length() ? &keyList[index + 1] : nullptr;
    auto slope = [](const Keyframe& a, const Keyframe& b) { return (b.value - a.value) / (b.time - a.time); };
    float tangent = 0.0f;
    if (before && after) {
        const float left = slope(*before, key);
        const float right = slope(key, *after);
        tangent =
            (left > 0.0f) == (right > 0.0f) && left != 0.0f && right != 0.0f ? slope(*before, *after) : 0.0f;
    } else if (before) {
        tangent = slope(*before, key);
    } else if (after) {
        tangent = slope(key, *after);
    }
    key.inTangent = key.outTangent = tangent;
}

}  // namespace engine

#include "engine/AnimationCurve.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/FieldVisitor.h"

namespace engine {

namespace {
constexpr size_t kWalkedKeys = 8;
std::atomic<uint32_t> lastRevision{0};
}  // namespace

void AnimationCurve::Revise() {
    uint32_t next = lastRevision.fetch_add(1, std::memory_order_relaxed) + 1;
    // 0 is kept for a curve without keys, which no cursor is ever filled from.
    if (next == 0) next = lastRevision.fetch_add(1, std::memory_order_relaxed) + 1;
    revision = next;
}

AnimationCurve::AnimationCurve(AnimationCurve&& other) noexcept
    : keyList(std::move(other.keyList)), revision(std::exchange(other.revision, 0)) {
    other.keyList.clear();
}

AnimationCurve& AnimationCurve::operator=(AnimationCurve&& other) noexcept {
    if (this != &other) {
        keyList = std::move(other.keyList);
        other.keyList.clear();
        revision = std::exchange(other.revision, 0);
    }
    return *this;
}

void Keyframe::Describe(FieldVisitor& v) {
    v.Field("time", time);
    v.Field("value", value);
    v.Field("inTangent", inTangent);
    v.Field("outTangent", outTangent);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keyList(std::move(keys)) {
    std::stable_sort(keyList.begin(), keyList.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    Revise();
}

void AnimationCurve::Describe(FieldVisitor& v) {
    v.Field("keys", keyList);
    if (v.IsReading()) {
        std::stable_sort(keyList.begin(), keyList.end(),
                         [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
        Revise();
    }
}

float AnimationCurve::Evaluate(float time) const {
    return Find(time, nullptr);
}

void AnimationCurve::Remember(size_t upper, CurveCursor& cursor) const {
    const Keyframe& a = keyList[upper - 1];
    const Keyframe& b = keyList[upper];
    const float span = b.time - a.time;
    const float perSecond = 1.0f / span;
    // A segment too short or too long for its reciprocal is left to the search.
    if (!(span > 0.0f && perSecond > 0.0f && std::isfinite(perSecond))) return;
    // The Hermite basis, gathered by powers. The segment answers from its first key's time up to its last
    // key's. At the very first key the curve holds that key's value, which the polynomial gives too (t = 0
    // leaves c0) unless a slope is infinite or the value is -0: such a first segment is left to the search.
    const float m0 = span * a.outTangent, m1 = span * b.inTangent;
    const float c0 = a.value, c1 = m0, c2 = 3.0f * (b.value - a.value) - 2.0f * m0 - m1,
                c3 = 2.0f * (a.value - b.value) + m0 + m1;
    const bool startsExact =
        std::isfinite(c1) && std::isfinite(c2) && std::isfinite(c3) && !(c0 == 0.0f && std::signbit(c0));
    if (upper == 1 && !startsExact) return;
    cursor = CurveCursor{revision, a.time, b.time, perSecond, c0, c1, c2, c3};
}

float AnimationCurve::Find(float time, CurveCursor* cursor) const {
    const size_t count = keyList.size();
    if (count == 0) return 0.0f;
    const Keyframe* keys = keyList.data();
    constexpr float kInfinity = std::numeric_limits<float>::infinity();
    // Outside the keys the curve holds an end's value; an infinite time is always searched.
    auto holding = [&](float value, float lo, float hi) {
        if (cursor) *cursor = CurveCursor{revision, lo, hi, 0.0f, value, 0.0f, 0.0f, 0.0f};
        return value;
    };
    constexpr float kLargest = std::numeric_limits<float>::max();
    if (time < keys[0].time) return holding(keys[0].value, -kLargest, keys[0].time);
    if (time == keys[0].time) {
        // Where a curve restarts: the first segment answers from here on when it can.
        if (cursor && count > 1) Remember(1, *cursor);
        return keys[0].value;
    }
    if (time >= keys[count - 1].time) return holding(keys[count - 1].value, keys[count - 1].time, kInfinity);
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
    if (cursor) Remember(upper, *cursor);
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
    Revise();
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
    Revise();
}

}  // namespace engine

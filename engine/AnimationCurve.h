#pragma once
#include <cstddef>
#include <cstdint>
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

// What one evaluation of a curve found, kept by a caller that evaluates the same curve at nearby times frame
// after frame: an evaluation that falls in the same segment answers from here, from the segment's polynomial,
// without searching the keys or touching their memory. Its answers agree with a plain evaluation's to
// rounding. It stays valid across copies of the curve and goes stale by itself when the curve's keys change.
struct CurveCursor {
    uint32_t revision = 0;       // the keys it was taken from; a cursor never filled matches nothing
    float lo = 1.0f, hi = 0.0f;  // the times it answers for: from lo, up to but not including hi
    // The segment in its own time t = (time - lo) * perSecond: c0 + c1 t + c2 t^2 + c3 t^3. A perSecond of 0
    // holds c0: before the first key or after the last.
    float perSecond = 0.0f, c0 = 0.0f, c1 = 0.0f, c2 = 0.0f, c3 = 0.0f;
};

// A curve through keys sorted by time, cubic Hermite between two keys and holding the first or last value
// outside them; no keys evaluate to 0. In JSON: {"keys": [{"time", "value", "inTangent", "outTangent"}]}.
class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    AnimationCurve(const AnimationCurve&) = default;
    AnimationCurve& operator=(const AnimationCurve&) = default;
    // A curve moved from is left without keys, and without the revision its keys had.
    AnimationCurve(AnimationCurve&& other) noexcept;
    AnimationCurve& operator=(AnimationCurve&& other) noexcept;

    float Evaluate(float time) const;
    // The same value, answered from `cursor` when `time` falls where it was last filled, else found and
    // remembered in it.
    float Evaluate(float time, CurveCursor& cursor) const {
        if (cursor.revision == revision && time >= cursor.lo && time < cursor.hi) {
            if (cursor.perSecond == 0.0f) return cursor.c0;
            // Two halves computed side by side: a shorter chain of dependent steps than nesting all three.
            const float t = (time - cursor.lo) * cursor.perSecond;
            return (cursor.c0 + cursor.c1 * t) + (t * t) * (cursor.c2 + cursor.c3 * t);
        }
        return Find(time, &cursor);
    }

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
    // Searches the keys; fills `cursor` when given.
    float Find(float time, CurveCursor* cursor) const;
    // Fills `cursor` with the segment that ends at key `upper`.
    void Remember(size_t upper, CurveCursor& cursor) const;
    void SmoothTangents(int index);
    // Marks the keys as changed, so no cursor taken from them answers again.
    void Revise();
    std::vector<Keyframe> keyList;
    // Which keys these are: a fresh number whenever they change, kept by copies; 0 for a curve never given
    // keys.
    uint32_t revision = 0;
};

}  // namespace engine

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/AnimationCurve.h"
#include "engine/JsonFields.h"

using namespace engine;

namespace {

TEST(AnimationCurve, HermiteBetweenKeysAndEndsHeldOutside) {
    const AnimationCurve line({{0, 0, 1, 1}, {1, 1, 1, 1}});
    const AnimationCurve flat({{0, 0, 0, 0}, {1, 1, 0, 0}});
    struct Case {
        const AnimationCurve* curve;
        float at;
        float expected;
    };
    const Case cases[] = {{&line, 0.5f, 0.5f},      {&line, 0.25f, 0.25f}, {&flat, 0.5f, 0.5f},
                          {&flat, 0.25f, 0.15625f}, {&line, -3.0f, 0.0f},  {&line, 7.0f, 1.0f}};
    for (const Case& c : cases) EXPECT_NEAR(c.curve->Evaluate(c.at), c.expected, 1e-6f) << c.at;
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(2.0f), 0.0f);
}

// Short curves are searched by a walk from the start, long ones by halving: both find the segment of any
// time. The keys lie on the line 2t at uneven times, so every segment evaluates to the line.
TEST(AnimationCurve, FindsTheSegmentOfAnyTimeInShortAndLongCurves) {
    for (const int count : {2, 3, 8, 9, 20}) {
        std::vector<Keyframe> keys;
        float time = 0.0f;
        for (int i = 0; i < count; ++i) {
            keys.push_back({time, 2.0f * time, 2.0f, 2.0f});
            time += 0.25f + 0.5f * static_cast<float>(i % 3);
        }
        const AnimationCurve curve(keys);
        const float end = keys.back().time;
        for (float t = -0.5f; t <= end + 0.5f; t += 0.0625f)
            EXPECT_NEAR(curve.Evaluate(t), 2.0f * std::clamp(t, 0.0f, end), 1e-4f)
                << count << " keys at " << t;
    }
}

// A cursor answers what a plain evaluation answers, to rounding, along a curve walked forward and back,
// at its keys (where it restarts), outside it and across a change of its keys; copies of the curve share
// what a cursor knows, a curve moved from has no keys.
TEST(AnimationCurve, ACursorAgreesWithAPlainEvaluationWhereverItIsTaken) {
    AnimationCurve curve({{0, 1, 0, 0}, {0.5f, -1, 0, 0}, {1, 1, 2, -3}, {2, 0.5f, 1, 1}});
    CurveCursor cursor;
    auto agrees = [&](const AnimationCurve& c, float t) {
        EXPECT_NEAR(c.Evaluate(t, cursor), c.Evaluate(t), 1e-5f) << t;
    };
    const float times[] = {0.0f, 0.1f, 0.2f, 0.5f,  0.7f, 0.0f, 1.0f,
                           1.5f, 2.0f, 3.0f, -1.0f, 0.3f, 0.0f, 0.25f};
    for (const float t : times) agrees(curve, t);
    for (float t = -0.25f; t <= 2.25f; t += 1.0f / 64.0f) agrees(curve, t);
    EXPECT_EQ(curve.Evaluate(0.0f, cursor), 1.0f) << "exact at the first key";
    EXPECT_EQ(curve.Evaluate(2.0f, cursor), 0.5f) << "exact at the last key";

    curve.Evaluate(0.25f, cursor);
    ASSERT_EQ(curve.AddKey(0.25f, 4.0f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.25f, cursor), 4.0f) << "a key added since is seen";
    const AnimationCurve copy = curve;
    agrees(copy, 0.3f);
    AnimationCurve moved = std::move(curve);
    agrees(moved, 0.3f);
    EXPECT_EQ(curve.Evaluate(0.3f, cursor), 0.0f)
        << "moved from: no keys";  // NOLINT(bugprone-use-after-move)

    // Infinite slopes and an infinite time are left to the plain search.
    const AnimationCurve steep({{0, 2, 0, std::numeric_limits<float>::infinity()}, {1, 3, 0, 0}});
    CurveCursor other;
    EXPECT_EQ(steep.Evaluate(0.0f, other), 2.0f);
    EXPECT_EQ(steep.Evaluate(0.0f, other), 2.0f);
    EXPECT_EQ(steep.Evaluate(-std::numeric_limits<float>::infinity(), other), 2.0f);
    EXPECT_EQ(steep.Evaluate(std::numeric_limits<float>::infinity(), other), 3.0f);
}

TEST(AnimationCurve, AddKeyRefusesAKeyedTimeAndSmoothsItsNeighbours) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(0.0f, 0.0f), 0);
    EXPECT_EQ(curve.AddKey(2.0f, 2.0f), 1);
    EXPECT_FLOAT_EQ(curve.Evaluate(1.0f), 1.0f) << "two keys: both take the segment's slope";
    EXPECT_EQ(curve.AddKey(1.0f, 3.0f), 1);
    EXPECT_EQ(curve.AddKey(1.0f, 9.0f), -1);
    EXPECT_EQ(curve.length(), 3);
    const auto& keys = curve.keys();
    EXPECT_FLOAT_EQ(keys[1].value, 3.0f);
    EXPECT_FLOAT_EQ(keys[1].inTangent, 0.0f) << "a peak is flat";
    EXPECT_FLOAT_EQ(keys[0].outTangent, 3.0f) << "an end takes its segment's slope";
    EXPECT_FLOAT_EQ(keys[2].inTangent, -1.0f);
    EXPECT_EQ(curve.AddKey(3.0f, 1.0f), 3);
    EXPECT_FLOAT_EQ(curve.keys()[2].outTangent, -1.0f) << "inner keys: the slope through their neighbours";
    EXPECT_FLOAT_EQ(curve.keys()[3].inTangent, -1.0f);
    EXPECT_EQ(curve.AddKey(4.0f, 5.0f), 4);
    EXPECT_FLOAT_EQ(curve.keys()[3].outTangent, 0.0f) << "a dip is flat too";
    EXPECT_LE(curve.Evaluate(1.5f), 3.0f);
}

TEST(AnimationCurve, KeysWithSlopesAreExactAtTheKeys) {
    // The path progress curve of a clip with a 0.2 ease-in and a 0.25 ease-out.
    const float s = 0.7853982f;
    AnimationCurve curve;
    curve.AddKey(Keyframe{0.0f, 0.0f, 0.0f, 0.0f});
    curve.AddKey(Keyframe{1.0f, 1.0f, 0.0f, 0.0f});
    curve.AddKey(Keyframe{0.2f, 0.1f, s, s});
    curve.AddKey(Keyframe{0.75f, 0.875f, s, s});
    for (const Keyframe& key : curve.keys()) EXPECT_FLOAT_EQ(curve.Evaluate(key.time), key.value);
    EXPECT_GT(curve.Evaluate(0.5f), 0.1f);
    EXPECT_LT(curve.Evaluate(0.5f), 0.875f);
}

TEST(AnimationCurve, ReadsAndWritesItsJsonForm) {
    AnimationCurve curve;
    const auto in = nlohmann::json::parse(
        R"({"keys": [{"time": 1, "value": 4, "inTangent": 0.5, "outTangent": 0.5}, {"time": 0, "value": 2}]})");
    EXPECT_EQ(FieldsFromJson(curve, in), 0);
    ASSERT_EQ(curve.length(), 2);
    EXPECT_FLOAT_EQ(curve.keys()[0].time, 0.0f) << "keys are kept sorted by time";
    EXPECT_FLOAT_EQ(curve.keys()[1].outTangent, 0.5f);
    AnimationCurve copy;
    FieldsFromJson(copy, FieldsToJson(curve));
    EXPECT_FLOAT_EQ(copy.Evaluate(0.3f), curve.Evaluate(0.3f));
}

}  // namespace

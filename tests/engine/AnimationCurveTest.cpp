#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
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

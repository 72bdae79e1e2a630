/*
 * Checks the int and float ranges: random draws, the inclusion test, the middle, and loading as
 * nested settings. The two kinds share an interface but differ at the end: an int draw excludes
 * it, although IsInRange() accepts it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "engine/JsonFields.h"
#include "framework/MinMaxRange.h"

using KTN::Core::MinMaxRange;
using KTN::Core::MinMaxRangeInt;

TEST(MinMaxRangeInt, ValueNeverDrawsTheEnd) {
    MinMaxRangeInt range(3, 5);
    std::set<int> seen;
    // With two possible results, 500 draws make missing one of them practically impossible, so the
    // exact set can be compared.
    for (int i = 0; i < 500; ++i) seen.insert(range.Value());
    EXPECT_EQ(seen, (std::set<int>{3, 4}));
}

TEST(MinMaxRangeInt, EqualEndsAlwaysGiveTheStart) {
    MinMaxRangeInt range(3, 3);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(range.Value(), 3);
}

TEST(MinMaxRangeInt, ReversedEndsThrow) {
    EXPECT_THROW(MinMaxRangeInt(5, 3).Value(), std::out_of_range);
}

TEST(MinMaxRangeInt, IsInRangeIncludesBothEndsAndMiddleTruncates) {
    MinMaxRangeInt range(-3, 4);
    EXPECT_TRUE(range.IsInRange(-3));
    EXPECT_TRUE(range.IsInRange(4));
    EXPECT_FALSE(range.IsInRange(5));
    EXPECT_FALSE(range.IsInRange(-4));
    EXPECT_EQ(range.rangeMiddle(), 0);  // -3 + 7/2 = -3 + 3
    // The distance between these ends is 4294967294, too large for an int, so the middle has to be
    // computed in a wider type.
    EXPECT_EQ(MinMaxRangeInt(-2147483647, 2147483647).rangeMiddle(), 0);
    MinMaxRangeInt defaults;
    EXPECT_EQ(defaults.rangeStart, 0);
    EXPECT_EQ(defaults.rangeEnd, 0);
}

TEST(MinMaxRange, ValueStaysBetweenTheEndsAndCoversThem) {
    MinMaxRange range(-1.0f, 1.0f);
    // Both start at the opposite end, so the first draw replaces them and the checks below rest on
    // drawn values only.
    float low = 1.0f, high = -1.0f;
    for (int i = 0; i < 2000; ++i) {
        const float v = range.Value();
        ASSERT_TRUE(range.IsInRange(v)) << v;
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_LT(low, -0.9f);
    EXPECT_GT(high, 0.9f);
    EXPECT_FLOAT_EQ(MinMaxRange(2.0f, 2.0f).Value(), 2.0f);
}

TEST(MinMaxRange, IsInRangeIncludesBothEndsAndMiddleIsHalfway) {
    MinMaxRange range(0.5f, 1.5f);
    EXPECT_TRUE(range.IsInRange(0.5f));
    EXPECT_TRUE(range.IsInRange(1.5f));
    EXPECT_FALSE(range.IsInRange(1.6f));
    EXPECT_FLOAT_EQ(range.rangeMiddle(), 1.0f);
}

TEST(MinMaxRange, RangesEmbeddedInSettingsReadTheirEnds) {
    struct Holder {
        KTN::Core::MinMaxRange delay;
        KTN::Core::MinMaxRangeInt count;
        void Describe(engine::FieldVisitor& v) {
            v.Field("delay", delay);
            v.Field("count", count);
        }
    } holder;
    // The count leaves out "rangeEnd": a missing field keeps its default of 0 and is not counted
    // as an error.
    auto json =
        nlohmann::json::parse(R"({"delay": {"rangeStart": 0.5, "rangeEnd": 2}, "count": {"rangeStart": 3}})");
    engine::JsonReader reader(json);
    holder.Describe(reader);
    EXPECT_EQ(reader.ErrorCount(), 0);
    EXPECT_FLOAT_EQ(holder.delay.rangeStart, 0.5f);
    EXPECT_FLOAT_EQ(holder.delay.rangeEnd, 2.0f);
    EXPECT_EQ(holder.count.rangeStart, 3);
    EXPECT_EQ(holder.count.rangeEnd, 0);
}

/*
 * Checks that random draws repeat for the same seed and stay within their ranges. The first test
 * compares whole sequences drawn from the current runtime's source, the second uses a source of
 * its own without any runtime.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/Random.h"
#include "engine/Runtime.h"

using engine::Random;
using engine::Runtime;

namespace {

// Draws of the current runtime's source, `rounds` of each kind.
std::vector<double> Draws(int rounds) {
    // Mixes all four kinds in a fixed order, so two lists are equal only if every kind draws
    // alike. Each value fits a double exactly.
    Random& random = Random::Current();
    std::vector<double> draws;
    for (int i = 0; i < rounds; ++i) {
        draws.push_back(random.Int(0, 1000000));
        draws.push_back(static_cast<double>(random.Index(1000)));
        draws.push_back(random.Float(-5.0f, 5.0f));
        draws.push_back(random.Unit());
    }
    return draws;
}

}  // namespace

// Each runtime has its own source, seeded with the runtime's seed: a runtime of the same seed draws the
// same again, whatever another runtime drew meanwhile; another seed draws otherwise.
TEST(Random, EachRuntimeDrawsTheSequenceOfItsSeed) {
    std::vector<double> first;
    {
        Runtime runtime({}, 7);
        EXPECT_EQ(Random::Current().Seed(), 7u);
        first = Draws(8);
    }
    std::vector<double> again, other;
    {
        Runtime runtime({}, 7);
        again = Draws(4);
        {
            // While it lives, the nested runtime's source is the current one. Its 32 draws fall
            // between the two halves of the outer sequence, which must join up as if nothing had
            // happened.
            Runtime nested({}, 8);
            other = Draws(8);
        }
        const std::vector<double> rest = Draws(4);
        again.insert(again.end(), rest.begin(), rest.end());
    }
    EXPECT_EQ(again, first);
    EXPECT_NE(other, first);

    std::vector<double> byDefault;
    {
        Runtime runtime;
        EXPECT_EQ(Random::Current().Seed(), Random::kDefaultSeed);
        byDefault = Draws(1);
    }
    Random seeded(Random::kDefaultSeed);
    EXPECT_EQ(seeded.Int(0, 1000000), byDefault[0]) << "a runtime made without a seed has the default one";
}
TEST(Random, DrawsStayInTheirRangesAndEmptyRangesGiveTheirStart) {
    Random random(1);
    std::set<int> ints;
    std::set<size_t> indices;
    // The seed is fixed, so whether 400 rounds reach every value is the same on each run.
    for (int i = 0; i < 400; ++i) {
        ints.insert(random.Int(-2, 2));
        indices.insert(random.Index(3));
        const float f = random.Float(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LT(f, 1.5f);
        const double unit = random.Unit();
        ASSERT_GE(unit, 0.0);
        ASSERT_LT(unit, 1.0);
    }
    EXPECT_EQ(ints, (std::set<int>{-2, -1, 0, 1, 2})) << "both ends included";
    EXPECT_EQ(indices, (std::set<size_t>{0, 1, 2}));
    EXPECT_EQ(random.Int(4, 4), 4);
    EXPECT_EQ(random.Int(4, 1), 4);
    // An empty range also gives 0, so the result is no valid index until the caller has ruled out
    // a count of 0.
    EXPECT_EQ(random.Index(0), 0u);
    EXPECT_EQ(random.Float(2.0f, 2.0f), 2.0f);
    EXPECT_EQ(random.Float(2.0f, 1.0f), 2.0f);
}

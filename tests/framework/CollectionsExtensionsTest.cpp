/*
 * Exercises the static CollectionsExtensions helpers on small standard containers: bounds tests,
 * wrapped indexing, random picks and copies. The tests share no state, so each can run alone.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <stdexcept>
#include <vector>

#include "framework/CollectionsExtensions.h"

using KTN::Core::CollectionsExtensions;

TEST(CollectionsExtensions, InRangeIsFalseOutsideAndForNone) {
    const std::vector<int> list{1, 2, 3};
    const std::vector<int>* none = nullptr;
    EXPECT_FALSE(CollectionsExtensions::InRange(none, 0));
    EXPECT_FALSE(CollectionsExtensions::InRange(list, -1));
    EXPECT_TRUE(CollectionsExtensions::InRange(list, 0));
    EXPECT_TRUE(CollectionsExtensions::InRange(&list, 2));
    EXPECT_FALSE(CollectionsExtensions::InRange(list, 3));
}

TEST(CollectionsExtensions, ModuloWrapsNonNegativeIndices) {
    std::array<char, 3> array{'a', 'b', 'c'};
    // 7 % 3 is 1 and 3 % 3 is 0. A negative index is refused rather than wrapped to the last
    // element, and an empty container throws instead of dividing by zero.
    EXPECT_EQ(CollectionsExtensions::Modulo(array, 7), 'b');
    EXPECT_EQ(CollectionsExtensions::Modulo(array, 3), 'a');
    EXPECT_THROW(CollectionsExtensions::Modulo(array, -1), std::out_of_range);
    std::vector<char> empty;
    EXPECT_THROW(CollectionsExtensions::Modulo(empty, 0), std::out_of_range);
}

TEST(CollectionsExtensions, RandomPickReachesEveryElementAndRefusesEmpty) {
    std::vector<int> list{0, 1, 2, 3};
    std::set<int> seen;
    // With uniform picks, 400 draws miss a given element with probability 0.75^400, about 1e-50,
    // so no fixed seed is needed.
    for (int i = 0; i < 400; ++i) seen.insert(CollectionsExtensions::GetElementAtRandomIndex(list));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3}));
    std::vector<int> empty;
    EXPECT_THROW(CollectionsExtensions::GetElementAtRandomIndex(empty), std::out_of_range);
}

TEST(CollectionsExtensions, CopiesAreNewAndShallow) {
    int shared = 5;
    const std::vector<int*> array{&shared};
    auto copy = CollectionsExtensions::GetCopy(&array);
    ASSERT_TRUE(copy.has_value());
    EXPECT_EQ(*copy, array);
    // Equal pointers in a different buffer: the ints pointed to are not cloned.
    EXPECT_NE(copy->data(), array.data());
    const std::vector<int> empty;
    EXPECT_TRUE(CollectionsExtensions::GetCopy(&empty).value().empty());
    // A null source yields no value, while an empty source yields an empty vector.
    EXPECT_FALSE(CollectionsExtensions::GetCopy<int>(nullptr).has_value());

    const int fixed[] = {3, 1, 2};
    auto list = CollectionsExtensions::ToList(fixed);
    EXPECT_EQ(list, (std::vector<int>{3, 1, 2}));
    EXPECT_EQ(list.capacity(), 3u);
}

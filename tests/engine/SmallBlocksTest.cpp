#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <set>
#include <utility>
#include <vector>

#include "engine/SmallBlocks.h"

using namespace engine;

// Blocks of every size class and beyond: aligned, apart from each other, writable to their size, and
// so again when the blocks given back are served again.
TEST(SmallBlocks, BlocksOfEverySizeAreAlignedAndApartWhenFreshOrReused) {
    const std::vector<size_t> sizes = {1, 15, 16, 17, 100, 1023, 1024, 1025, 2047, 2048, 2049, 4096};
    for (int round = 0; round < 2; ++round) {
        std::vector<std::pair<unsigned char*, size_t>> taken;
        for (size_t size : sizes)
            for (int copy = 0; copy < 3; ++copy) {
                auto* block = static_cast<unsigned char*>(detail::TakeBlock(size));
                ASSERT_NE(block, nullptr);
                EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t), 0u) << size;
                std::memset(block, static_cast<int>(size & 0xFF), size);
                taken.emplace_back(block, size);
            }
        // Every byte written is still the block's own: no two blocks overlap.
        for (const auto& [block, size] : taken)
            for (size_t i = 0; i < size; ++i) ASSERT_EQ(block[i], static_cast<unsigned char>(size & 0xFF));
        std::set<unsigned char*> distinct;
        for (const auto& entry : taken) distinct.insert(entry.first);
        EXPECT_EQ(distinct.size(), taken.size());
        for (const auto& [block, size] : taken) detail::GiveBackBlock(block, size);
    }
    detail::GiveBackBlock(nullptr, 16);
}

// New blocks are cut from large chunks one after another: many more than one chunk holds, of mixed sizes,
// each keep their own bytes, and blocks given back are served again before any new one is cut (where blocks
// are kept: not in sanitizer builds).
TEST(SmallBlocks, BlocksCutAcrossManyChunksKeepTheirBytes) {
    constexpr size_t kSmall = 112;
    constexpr size_t kLarge = 2048;
    std::vector<std::pair<uint32_t*, size_t>> taken;
    for (uint32_t i = 0; i < 6000; ++i) {
        const size_t size = (i % 2) ? kLarge : kSmall;
        auto* block = static_cast<uint32_t*>(detail::TakeBlock(size));
        ASSERT_EQ(reinterpret_cast<uintptr_t>(block) % alignof(std::max_align_t), 0u);
        for (size_t k = 0; k < size / sizeof(uint32_t); ++k) block[k] = i;
        taken.emplace_back(block, size);
    }
    for (uint32_t i = 0; i < taken.size(); ++i)
        for (size_t k = 0; k < taken[i].second / sizeof(uint32_t); ++k) ASSERT_EQ(taken[i].first[k], i);
    std::set<void*> given;
    for (const auto& [block, size] : taken)
        if (size == kLarge) {
            detail::GiveBackBlock(block, size);
            given.insert(block);
        }
    std::vector<void*> again;
    for (size_t i = 0; i < given.size(); ++i) {
        again.push_back(detail::TakeBlock(kLarge));
        if (detail::kBlocksKept) {
            EXPECT_TRUE(given.count(again.back())) << i;
        }
    }
    for (void* block : again) detail::GiveBackBlock(block, kLarge);
    for (const auto& [block, size] : taken)
        if (size == kSmall) detail::GiveBackBlock(block, size);
}

// Blocks on a cache line, for types aligned to one: on a line whatever was cut before them, apart from each
// other, and served again once given back (where blocks are kept).
TEST(SmallBlocks, LineBlocksStartOnALineAndAreServedAgain) {
    std::vector<std::pair<unsigned char*, size_t>> taken;
    for (size_t size : {64, 128, 448, 2048, 4096})
        for (int copy = 0; copy < 3; ++copy) {
            detail::GiveBackBlock(detail::TakeBlock(16), 16);  // a small block cut in between
            auto* block = static_cast<unsigned char*>(detail::TakeLineBlock(size));
            EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % detail::kLineBytes, 0u) << size;
            std::memset(block, static_cast<int>(size / 64), size);
            taken.emplace_back(block, size);
        }
    for (const auto& [block, size] : taken)
        for (size_t i = 0; i < size; ++i) ASSERT_EQ(block[i], static_cast<unsigned char>(size / 64));
    unsigned char* last = taken.front().first;
    detail::GiveBackLineBlock(last, 64);
    void* again = detail::TakeLineBlock(64);
    if (detail::kBlocksKept) {
        EXPECT_EQ(again, last);
    }
    detail::GiveBackLineBlock(again, 64);
    for (size_t i = 1; i < taken.size(); ++i) detail::GiveBackLineBlock(taken[i].first, taken[i].second);
}

#pragma once
// Memory for the engine's many small records (scene objects, components, liveness records, the runtime's
// object map): freed blocks are kept on per-thread lists by size and handed out again, so a template's
// copy, which makes dozens of them, costs a few pointer moves each instead of the general allocator's
// search. Sanitizer builds hand every block to the general allocator, so that a read of a freed object is
// still caught.
#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_PLAIN_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_PLAIN_BLOCKS 1
#endif
#endif

namespace engine {

namespace detail {
// Whether blocks given back are kept and served again (not in sanitizer builds).
#ifdef ENGINE_PLAIN_BLOCKS
inline constexpr bool kBlocksKept = false;
#else
inline constexpr bool kBlocksKept = true;
#endif
// A block of at least `size` bytes, aligned as operator new aligns.
void* TakeBlock(std::size_t size);
// Gives back a block taken with the same `size`.
void GiveBackBlock(void* block, std::size_t size) noexcept;
// The same for blocks that start on a cache line, for types aligned to one.
inline constexpr std::size_t kLineBytes = 64;
void* TakeLineBlock(std::size_t size);
void GiveBackLineBlock(void* block, std::size_t size) noexcept;
}  // namespace detail

// A standard allocator over those blocks.
template <class T>
struct BlockAllocator {
    using value_type = T;
    BlockAllocator() = default;
    template <class U>
    BlockAllocator(const BlockAllocator<U>&) noexcept {}
    T* allocate(std::size_t count) { return static_cast<T*>(detail::TakeBlock(count * sizeof(T))); }
    void deallocate(T* block, std::size_t count) noexcept { detail::GiveBackBlock(block, count * sizeof(T)); }
    template <class U>
    bool operator==(const BlockAllocator<U>&) const noexcept {
        return true;
    }
};

}  // namespace engine

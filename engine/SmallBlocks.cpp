#include "engine/SmallBlocks.h"

#include <new>

#if defined(__SANITIZE_ADDRESS__)
#define ENGINE_PLAIN_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ENGINE_PLAIN_BLOCKS 1
#endif
#endif

namespace engine::detail {

#ifndef ENGINE_PLAIN_BLOCKS
namespace {
// Sizes are rounded up to a grain of 16 bytes (operator new's alignment); larger blocks than the largest
// class go straight to the general allocator.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kClasses = kLargest / kGrain;
// Blocks kept per size at most; more are given back to the general allocator.
constexpr std::size_t kKept = std::size_t{1} << 15;

struct FreeBlock {
    FreeBlock* next;
};
struct FreeList {
    FreeBlock* head = nullptr;
    std::size_t count = 0;
};
// Trivially destructible, so a block given back while a thread ends (by a static's destructor) still
// finds its list.
thread_local FreeList lists[kClasses];

constexpr bool Pooled(std::size_t size) {
    return size > 0 && size <= kLargest;
}
}  // namespace
#endif

void* TakeBlock(std::size_t size) {
#ifndef ENGINE_PLAIN_BLOCKS
    if (Pooled(size)) {
        const std::size_t index = (size - 1) / kGrain;
        FreeList& list = lists[index];
        if (FreeBlock* block = list.head) {
            list.head = block->next;
            --list.count;
            return block;
        }
        return ::operator new((index + 1) * kGrain);
    }
#endif
    return ::operator new(size);
}

void GiveBackBlock(void* block, [[maybe_unused]] std::size_t size) noexcept {
    if (!block) return;
#ifndef ENGINE_PLAIN_BLOCKS
    if (Pooled(size)) {
        FreeList& list = lists[(size - 1) / kGrain];
        if (list.count < kKept) {
            auto* freed = static_cast<FreeBlock*>(block);
            freed->next = list.head;
            list.head = freed;
            ++list.count;
            return;
        }
    }
#endif
    ::operator delete(block);
}

}  // namespace engine::detail

#include "engine/SmallBlocks.h"

#include <cstdint>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine::detail {

#ifndef ENGINE_PLAIN_BLOCKS
namespace {
// Sizes are rounded up to a grain of 16 bytes (operator new's alignment); larger blocks than the largest
// class go straight to the general allocator.
constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 2048;
constexpr std::size_t kClasses = kLargest / kGrain;
// New blocks are cut one after another from chunks of this size, aligned to it: the objects of one
// template copy lie together, and a crowd's objects span few pages. Where the system offers large pages,
// every chunk after a thread's first asks for them, so that a frame walking thousands of objects does not
// wait on page-table walks for each. The first stays on small pages, which become resident as they are
// used: a small scene neither waits at start-up for a whole large page to be cleared nor holds it.
constexpr std::size_t kChunk = std::size_t{2} << 20;

struct FreeBlock {
    FreeBlock* next;
};
// Blocks given back are kept by size and served again; their chunks stay for the whole process.
struct FreeList {
    FreeBlock* head = nullptr;
};
struct Chunk {
    unsigned char* next = nullptr;
    unsigned char* end = nullptr;
};
// Trivially destructible, so a block given back while a thread ends (by a static's destructor) still
// finds its list.
thread_local FreeList lists[kClasses];
// Blocks that start on a cache line (for types aligned to one), by size in lines.
thread_local FreeList lineLists[kLargest / kLineBytes];
thread_local Chunk chunk;
thread_local bool firstChunkCut = false;

constexpr bool Pooled(std::size_t size) {
    return size > 0 && size <= kLargest;
}

void* CutBlock(std::size_t bytes, std::size_t align = kGrain) {
    auto skip = [align] { return (align - reinterpret_cast<std::uintptr_t>(chunk.next) % align) % align; };
    if (static_cast<std::size_t>(chunk.end - chunk.next) < skip() + bytes) {
        auto* memory = static_cast<unsigned char*>(::operator new (kChunk, std::align_val_t{kChunk}));
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        // A hint: without large pages the chunk serves as well.
        if (firstChunkCut) madvise(memory, kChunk, MADV_HUGEPAGE);
#endif
        firstChunkCut = true;
        chunk = {memory, memory + kChunk};
    }
    chunk.next += skip();  // the bytes skipped stay unused
    void* block = chunk.next;
    chunk.next += bytes;
    return block;
}

FreeBlock* Pop(FreeList& list) {
    FreeBlock* block = list.head;
    if (block) list.head = block->next;
    return block;
}

void Push(FreeList& list, void* block) {
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = list.head;
    list.head = freed;
}
}  // namespace
#endif

void* TakeBlock(std::size_t size) {
#ifndef ENGINE_PLAIN_BLOCKS
    if (Pooled(size)) {
        const std::size_t index = (size - 1) / kGrain;
        if (FreeBlock* block = Pop(lists[index])) return block;
        return CutBlock((index + 1) * kGrain);
    }
#endif
    return ::operator new(size);
}

void GiveBackBlock(void* block, [[maybe_unused]] std::size_t size) noexcept {
    if (!block) return;
#ifndef ENGINE_PLAIN_BLOCKS
    if (Pooled(size)) return Push(lists[(size - 1) / kGrain], block);
#endif
    ::operator delete(block);
}

void* TakeLineBlock(std::size_t size) {
#ifndef ENGINE_PLAIN_BLOCKS
    if (Pooled(size)) {
        const std::size_t index = (size - 1) / kLineBytes;
        if (FreeBlock* block = Pop(lineLists[index])) return block;
        return CutBlock((index + 1) * kLineBytes, kLineBytes);
    }
#endif
    return ::operator new (size, std::align_val_t{kLineBytes});
}

void GiveBackLineBlock(void* block, [[maybe_unused]] std::size_t size) noexcept {
    if (!block) return;
#ifndef ENGINE_PLAIN_BLOCKS
    if (Pooled(size)) return Push(lineLists[(size - 1) / kLineBytes], block);
#endif
    ::operator delete (block, std::align_val_t{kLineBytes});
}

}  // namespace engine::detail

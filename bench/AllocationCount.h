#pragma once
// Counts every allocation of the benchmark program that includes this header, in one file only: it replaces
// the global operator new. Benchmarks report the count's growth per iteration.
#include <atomic>
#include <cstdlib>
#include <new>

namespace benchalloc {
inline std::atomic<long long> allocations{0};
}  // namespace benchalloc

// Not inlined, so that the compiler does not pair the malloc inside with the standard delete.
[[gnu::noinline]] void* operator new(std::size_t size) {
    benchalloc::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// The standard operator delete frees with std::free, which matches.

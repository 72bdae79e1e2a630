#pragma once
// Helpers that look at an object's bytes rather than its values.
#include <cstddef>
#include <cstring>

namespace engine {

// Whether a and b hold the same bytes, as caches compare the values they were made from: -0.0 differs
// from 0.0 and a NaN matches itself, so a cached answer is reused only for exactly the same inputs.
template <class T>
bool SameBits(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Starts fetching the cache lines of `bytes` bytes from `at`, for an object a loop reaches a few steps
// later. Fetching never reads through the address, so one past the object or of a freed one is harmless.
inline void Prefetch(const void* at, std::size_t bytes) {
    if (at == nullptr) return;
    const char* first = static_cast<const char*>(at);
    for (std::size_t offset = 0; offset < bytes; offset += 64) __builtin_prefetch(first + offset);
}

}  // namespace engine

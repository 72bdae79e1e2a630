#pragma once
#include <cstdint>
#include <string_view>

// The hash code of a text: 32-bit FNV-1a of its bytes, the same in every run and build.
inline int StringHashCode(std::string_view text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
    return static_cast<int>(hash);
}

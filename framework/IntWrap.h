#pragma once
#include <cstdint>

// 32-bit integer arithmetic that wraps on overflow (two's complement) instead of being undefined.
// The number helpers multiply plainly in 32 bits; these keep that behaviour well defined.
namespace KTN::Core::IntWrap {

inline int32_t Add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
inline int32_t Sub(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}
inline int32_t Mul(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}
inline int32_t Neg(int32_t a) {
    return static_cast<int32_t>(0u - static_cast<uint32_t>(a));
}
// Truncating division; the one overflowing case (INT32_MIN / -1) wraps to INT32_MIN.
inline int32_t Div(int32_t a, int32_t b) {
    return b == -1 ? Neg(a) : a / b;
}

}  // namespace KTN::Core::IntWrap

/*
 * Does vector arithmetic on 32-bit integers, with products and differences wrapping through
 * IntWrap. Distance and normalisation both build on IntMagnitude.
 */
#include "framework/KTNMath.h"

#include <cmath>
#include <cstdint>

#include "framework/CoreMath.h"
#include "framework/IntWrap.h"

namespace KTN {

namespace W = Core::IntWrap;

glm::ivec3 KTNMath::Vector3IntLerp(const glm::ivec3& a, const glm::ivec3& b, int t) {
    t = Core::CoreMath::Clamp(t, 0, 1000);
    // The weights add up to 1000: from 10 to 20 at t = 250 gives 12500 / 1000 = 12. Components
    // within about 2,147,000 of zero cannot wrap.
    auto lerp = [t](int x, int y) { return W::Add(W::Mul(x, 1000 - t), W::Mul(y, t)) / 1000; };
    return {lerp(a.x, b.x), lerp(a.y, b.y), lerp(a.z, b.z)};
}

int KTNMath::IntMagnitude(const glm::ivec3& a) {
    // Summed unsigned so that the extreme components wrap instead of overflowing.
    const uint64_t x = static_cast<uint64_t>(static_cast<int64_t>(a.x) * a.x);
    const uint64_t y = static_cast<uint64_t>(static_cast<int64_t>(a.y) * a.y);
    const uint64_t z = static_cast<uint64_t>(static_cast<int64_t>(a.z) * a.z);
    return static_cast<int>(Core::CoreMath::LongSqrt(static_cast<int64_t>(x + y + z)));
}

int KTNMath::IntDistance(const glm::ivec3& a, const glm::ivec3& b) {
    return IntMagnitude({W::Sub(a.x, b.x), W::Sub(a.y, b.y), W::Sub(a.z, b.z)});
}

glm::ivec3 KTNMath::Vector3IntNormalize(const glm::ivec3& a) {
    const int m = IntMagnitude(a);
    // Guards the divisions below against a zero length.
    if (m == 0) return {0, 0, 0};
    // Scales before dividing to keep the thousandths: (3, 4, 0) has length 5 and becomes (600,
    // 800, 0).
    return {W::Div(W::Mul(a.x, 1000), m), W::Div(W::Mul(a.y, 1000), m), W::Div(W::Mul(a.z, 1000), m)};
}

int KTNMath::Vector3IntDot(const glm::ivec3& a, const glm::ivec3& b) {
    return W::Add(W::Add(W::Mul(a.x, b.x), W::Mul(a.y, b.y)), W::Mul(a.z, b.z));
}

bool KTNMath::IsNaN(const glm::vec3& a) {
    return std::isnan(a.x) || std::isnan(a.y) || std::isnan(a.z);
}

}  // namespace KTN

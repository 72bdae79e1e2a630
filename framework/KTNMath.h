#pragma once
#include <glm/glm.hpp>

namespace KTN {

// Integer 3D vector helpers with 32-bit components. Interpolation and normalisation work in
// thousandths: t = 1000 is 1 and a normalised vector has a length of about 1000.
struct KTNMath {
    // t clamped to [0, 1000]; per component (a*(1000 - t) + b*t) / 1000 truncated toward zero.
    static glm::ivec3 Vector3IntLerp(const glm::ivec3& a, const glm::ivec3& b, int t);
    // Floor of the length; the squares are summed in 64 bits.
    static int IntMagnitude(const glm::ivec3& a);
    static int IntDistance(const glm::ivec3& a, const glm::ivec3& b);
    // Per component (c * 1000) / length; the zero vector stays zero.
    static glm::ivec3 normalized(const glm::ivec3& a) { return Vector3IntNormalize(a); }
    static glm::ivec3 Vector3IntNormalize(const glm::ivec3& a);
    static int Vector3IntDot(const glm::ivec3& a, const glm::ivec3& b);
    // True when any component is not a number.
    static bool IsNaN(const glm::vec3& a);
};

}  // namespace KTN

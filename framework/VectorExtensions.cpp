/*
 * Computes line, segment and sphere intersections, signed angles, axis choices and the scale and
 * rotation of a matrix. The line tests, in 2D or on x and z, all end in FindInterSection; the
 * wrappers only change how its result is handed back. Parallel lines and a zero ray direction are
 * caught before the division they would spoil. The functions keep no state.
 */
#include "framework/VectorExtensions.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace KTN {

namespace {

// The engine's sign: +1 for zero and above.
float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}

// Below the smallest positive float: zero in all but sign.
bool IsExactlyZero(float v) {
    return std::abs(v) < std::numeric_limits<float>::denorm_min();
}

// The engine's normalisation: vectors too short to have a direction become zero.
glm::vec3 Normalized(const glm::vec3& v) {
    const float m = glm::length(v);
    return m > 1e-5f ? v / m : glm::vec3(0.0f);
}

}  // namespace

bool Vector2Extensions::IsZero(float f) {
    return std::abs(f) < 1e-5f;
}

bool Vector2Extensions::IsAlmost(float a, float b) {
    return std::abs(a - b) < 1e-5f;
}

std::optional<glm::vec2> Vector2Extensions::FindInterSection(const glm::vec2& p0, const glm::vec2& k0,
                                                             const glm::vec2& p1, const glm::vec2& k1) {
    // The slope of the second line is needed below, so a vertical one trades places with the
    // first; two vertical lines have no single crossing. The swap happens at most once, because
    // the new k1.x is not zero.
    if (IsExactlyZero(k1.x)) {
        if (IsExactlyZero(k0.x)) return std::nullopt;
        return FindInterSection(p1, k1, p0, k0);
    }
    const float m = k1.y / k1.x;
    const glm::vec2 d = p0 - p1;
    // Puts p0 + s*k0 into the second line's equation and solves for s. For p0 (0,0), k0 (1,1), p1
    // (0,2), k1 (1,-1): m = -1, d = (0,-2), a = -2 and s = 1, so the point is (1,1).
    const float a = m * k0.x - k0.y;
    if (IsExactlyZero(a)) return std::nullopt;
    const float s = (d.y - m * d.x) / a;
    return p0 + s * k0;
}

bool Vector2Extensions::Intersection(glm::vec2& result, const glm::vec2& p0, const glm::vec2& k0,
                                     const glm::vec2& p1, const glm::vec2& k1) {
    auto found = FindInterSection(p0, k0, p1, k1);
    if (!found) return false;
    result = *found;
    return true;
}

bool Vector2Extensions::LineSegmentsIntersect(const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& q0,
                                              const glm::vec2& q1, glm::vec2& intersection, float& ratioP,
                                              float& ratioQ) {
    const glm::vec2 r = p1 - p0;
    const glm::vec2 s = q1 - q0;
    const glm::vec2 w = q0 - p0;
    // The cross product of both directions, near zero when they are parallel. Segments (0,0)-(2,2)
    // and (0,2)-(2,0) give den = -8, num = -4 and both ratios 0.5, so they cross at (1,1).
    const float den = r.x * s.y - r.y * s.x;
    const float num = r.y * w.x - r.x * w.y;
    intersection = glm::vec2(0.0f);
    if (IsZero(den)) {
        // Collinear when num is zero too, parallel otherwise: no single crossing either way.
        ratioP = ratioQ = -1.0f;
        return false;
    }
    ratioP = (s.y * w.x - s.x * w.y) / den;
    ratioQ = num / den;
    if (ratioP >= 0.0f && ratioP <= 1.0f && ratioQ >= 0.0f && ratioQ <= 1.0f) {
        intersection = p0 + ratioP * r;
        return true;
    }
    return false;
}

float Vector3Extensions::RealAngle(const glm::vec3& a, const glm::vec3& b) {
    const glm::vec3 na = Normalized(a);
    const glm::vec3 nb = Normalized(b);
    const glm::vec3 c = glm::cross(na, nb);
    // atan2 yields 0 to pi and c.y picks the side: from (0,0,1) to (1,0,0) is +pi/2, the reverse
    // -pi/2. A zero vector gives 0.
    return std::atan2(glm::length(c), glm::dot(na, nb)) * Sign(c.y);
}

bool Vector3Extensions::IntersectionXZ(glm::vec3& result, const glm::vec3& p0, const glm::vec3& k0,
                                       const glm::vec3& p1, const glm::vec3& k1) {
    // Seeded with the current values, so a failed search writes the same ones back.
    glm::vec2 xz(result.x, result.z);
    const bool found = Vector2Extensions::Intersection(xz, FromXZ(p0), FromXZ(k0), FromXZ(p1), FromXZ(k1));
    result.x = xz.x;
    result.z = xz.y;
    return found;
}

std::optional<glm::vec3> Vector3Extensions::RayIntersectSphere(const glm::vec3& origin,
                                                               const glm::vec3& direction,
                                                               const glm::vec3& center, float radius) {
    // The direction need not have length 1, since a carries its squared length. From (0,0,-5)
    // along (0,0,1) to a sphere of radius 1 at the centre: b = -10, c = 24, disc = 4, t1 = 4, t2 =
    // 6, so the hit is (0,0,-1).
    const float a = glm::dot(direction, direction);
    if (a == 0.0f) return std::nullopt;
    const glm::vec3 oc = origin - center;
    const float b = 2.0f * glm::dot(direction, oc);
    const float c = glm::dot(oc, oc) - radius * radius;
    const float disc = b * b - 4.0f * a * c;
    if (disc < 0.0f) return std::nullopt;
    const float root = std::sqrt(disc);
    const float t1 = (-b - root) / (2.0f * a);
    const float t2 = (-b + root) / (2.0f * a);
    // t1 is the smaller root because a is positive. From inside the sphere t1 is negative, and t2
    // is the way out.
    if (t1 > 0.0f) return origin + t1 * direction;
    if (t2 > 0.0f) return origin + t2 * direction;
    return std::nullopt;
}

glm::mat4 Vector3Extensions::OuterProduct(const glm::vec3& u, const glm::vec3& w) {
    glm::mat4 m(0.0f);
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) m[col][row] = u[row] * w[col];
    return m;
}

// Chosen by the size of v's part along each axis, not by its sign alone: by sign, a normal such as
// (0, -1, 0) would get up back, parallel to it, and the tangent built from it would be zero.
glm::vec3 Vector3Extensions::MostNormalAxis(const glm::vec3& v) {
    // The smallest part wins: (0, -1, 0) gets right, and three equal parts get up.
    const float f = std::abs(v.z), r = std::abs(v.x), u = std::abs(v.y);
    if (f < r && f < u) return {0.0f, 0.0f, 1.0f};
    if (r < u) return {1.0f, 0.0f, 0.0f};
    return {0.0f, 1.0f, 0.0f};
}

glm::vec3 Vector3Extensions::MostTangentAxis(const glm::vec3& v) {
    const float f = std::abs(v.z), r = std::abs(v.x), u = std::abs(v.y);
    if (f > r && f > u) return {0.0f, 0.0f, 1.0f};
    if (r > u) return {1.0f, 0.0f, 0.0f};
    return {0.0f, 1.0f, 0.0f};
}

glm::vec3 Matrix4xExtensions::Scale(const glm::mat4& m) {
    return {glm::length(m[0]), glm::length(m[1]), glm::length(m[2])};
}

glm::quat Matrix4xExtensions::Rotation(const glm::mat4& m) {
    // mRC (row R, column C) is m[C][R] in the column-major matrix.
    const float m00 = m[0][0], m11 = m[1][1], m22 = m[2][2];
    // Expects columns of length 1, as no scale is divided out. The clamp at 0 keeps rounding from
    // handing the square root a negative number.
    const float w = 0.5f * std::sqrt(std::max(0.0f, 1.0f + m00 + m11 + m22));
    float x = 0.5f * std::sqrt(std::max(0.0f, 1.0f + m00 - m11 - m22));
    float y = 0.5f * std::sqrt(std::max(0.0f, 1.0f - m00 + m11 - m22));
    float z = 0.5f * std::sqrt(std::max(0.0f, 1.0f - m00 - m11 + m22));
    // The roots give sizes only; the off-diagonal differences supply the signs. A quarter turn
    // about z has w = z = 0.707 and m[0][1] - m[1][0] = 2, so z stays positive.
    x *= Sign(x * (m[1][2] - m[2][1]));
    y *= Sign(y * (m[2][0] - m[0][2]));
    z *= Sign(z * (m[0][1] - m[1][0]));
    return glm::quat(w, x, y, z);
}

}  // namespace KTN

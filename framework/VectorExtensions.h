#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <optional>

namespace KTN {

// 2D vector helpers; the extended value comes first.
struct Vector2Extensions {
    static glm::vec3 ToXY(const glm::vec2& p, float z) { return {p.x, p.y, z}; }
    static glm::vec3 ToXZ(const glm::vec2& p, float y) { return {p.x, y, p.y}; }
    static glm::vec3 ToYZ(const glm::vec2& p, float x) { return {x, p.x, p.y}; }
    static void ToXY(const glm::vec2& p, float z, glm::vec3& result) { result = ToXY(p, z); }
    static void ToXZ(const glm::vec2& p, float y, glm::vec3& result) { result = ToXZ(p, y); }
    static void ToYZ(const glm::vec2& p, float x, glm::vec3& result) { result = ToYZ(p, x); }

    static float Cross(const glm::vec2& u, const glm::vec2& v) { return u.x * v.y - u.y * v.x; }
    static float Dot(const glm::vec2& u, const glm::vec2& v) { return u.x * v.x + u.y * v.y; }
    // Within 1e-5 of zero, of each other.
    static bool IsZero(float f);
    static bool IsAlmost(float a, float b);

    // The meeting point of the lines p0 + s*k0 and p1 + t*k1; none when they are parallel.
    static std::optional<glm::vec2> FindInterSection(const glm::vec2& p0, const glm::vec2& k0,
                                                     const glm::vec2& p1, const glm::vec2& k1);
    // FindInterSection into result; false with result untouched when the lines do not meet.
    static bool Intersection(glm::vec2& result, const glm::vec2& p0, const glm::vec2& k0, const glm::vec2& p1,
                             const glm::vec2& k1);
    // Whether the segments p0-p1 and q0-q1 cross (end points count). The ratios locate the crossing
    // on each segment; both are -1 for parallel segments.
    static bool LineSegmentsIntersect(const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& q0,
                                      const glm::vec2& q1, glm::vec2& intersection, float& ratioP,
                                      float& ratioQ);
};

// 3D vector helpers; the extended value comes first.
struct Vector3Extensions {
    static glm::vec2 FromXY(const glm::vec3& v) { return {v.x, v.y}; }
    static glm::vec2 FromXZ(const glm::vec3& v) { return {v.x, v.z}; }
    static glm::vec2 FromYZ(const glm::vec3& v) { return {v.y, v.z}; }

    // Signed angle in radians between the two directions, the sign taken from the up part of a x b.
    static float RealAngle(const glm::vec3& a, const glm::vec3& b);
    // Vector2Extensions::Intersection on the (x, z) parts; only result.x and result.z are written.
    static bool IntersectionXZ(glm::vec3& result, const glm::vec3& p0, const glm::vec3& k0,
                               const glm::vec3& p1, const glm::vec3& k1);
    // The first point strictly ahead of the origin where the ray meets the sphere.
    static std::optional<glm::vec3> RayIntersectSphere(const glm::vec3& origin, const glm::vec3& direction,
                                                       const glm::vec3& center, float radius);
    // Entry (row i, column j) = u[i] * w[j] for i, j < 3; the fourth row and column are zero.
    static glm::mat4 OuterProduct(const glm::vec3& u, const glm::vec3& w);
    // Of forward, right and up: the one closest to perpendicular to v, the one closest to parallel.
    static glm::vec3 MostNormalAxis(const glm::vec3& v);
    static glm::vec3 MostTangentAxis(const glm::vec3& v);
};

// 4x4 matrix helpers.
struct Matrix4xExtensions {
    static glm::mat4 Sub(const glm::mat4& m0, const glm::mat4& m1) { return m0 - m1; }
    static glm::vec3 Position(const glm::mat4& m) { return glm::vec3(m[3]); }
    // Lengths of the first three columns.
    static glm::vec3 Scale(const glm::mat4& m);
    static glm::quat Rotation(const glm::mat4& m);
};

}  // namespace KTN

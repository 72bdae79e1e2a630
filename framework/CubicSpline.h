#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace KTN {

// Cubic Hermite curves. A segment from P0 to P1 with tangents T0 and T1 is
//   point(t) = ((A t + B) t + T0) t + P0,   tangent(t) = (3 A t + 2 B) t + T0,
// with A = 2 (P0 - P1) + T0 + T1 and B = 3 (P1 - P0) - 2 T0 - T1. Float parameters are not clamped:
// values outside [0, 1] extrapolate the cubic.

// One 3D segment with its A and B cached.
class SimpleCubicSpline {
public:
    SimpleCubicSpline(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& t0, const glm::vec3& t1);

    int Length() const { return 2; }
    glm::vec3 Interpolate(float t) const;
    glm::vec3 SplineTangent(float t) const;
    // point(t) of the segment given by the four vectors, without a cache.
    static glm::vec3 Spline(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& t0,
                            const glm::vec3& t1, float t);

    glm::vec3 P0, P1, T0, T1;
    glm::vec3 cache_calcA, cache_calcB;
};

// One 2D segment; `Set` re-initialises it in place.
class SimpleCubicSpline2D {
public:
    SimpleCubicSpline2D(const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& t0, const glm::vec2& t1);
    void Set(const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& t0, const glm::vec2& t1);

    int Length() const { return 2; }
    glm::vec2 Interpolate(float t) const;
    glm::vec2 SplineTangent(float t) const;
    static glm::vec2 Spline(const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& t0,
                            const glm::vec2& t1, float t);

    glm::vec2 P0, P1, T0, T1;
    glm::vec2 cache_calcA, cache_calcB;
};

// A chain of 3D segments: segment i runs from point i to point i + 1 with tangents i and i + 1.
// Throws std::invalid_argument with fewer than 2 points or a tangent count unlike the point count.
class CubicSpline {
public:
    CubicSpline(std::vector<glm::vec3> points, std::vector<glm::vec3> tangents);

    int Length() const { return static_cast<int>(points.size()); }
    // An index outside the segments is an out-of-range access (std::out_of_range).
    glm::vec3 Interpolate(int firstPointIndex, float t) const;
    glm::vec3 SplineTangent(int firstPointIndex, float t) const;
    static glm::vec3 Spline(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& t0,
                            const glm::vec3& t1, float t);

    std::vector<glm::vec3> points, tangents;
    std::vector<glm::vec3> cache_calcA, cache_calcB;  // one entry per segment
};

// The same chain in integer vectors, with t in thousandths (0..1000, clamped). Products are 32-bit and
// wrap on overflow; each step divides by 1000 truncating toward zero, so both ends are exact.
class CubicSplineInt {
public:
    static constexpr int rangeMax = 1000;

    CubicSplineInt(std::vector<glm::ivec3> points, std::vector<glm::ivec3> tangents);

    int Length() const { return static_cast<int>(points.size()); }
    glm::ivec3 Interpolate(int firstPointIndex, int t) const;
    glm::ivec3 SplineTangent(int firstPointIndex, int t) const;
    static glm::ivec3 Spline(const glm::ivec3& p0, const glm::ivec3& p1, const glm::ivec3& t0,
                             const glm::ivec3& t1, int t);

    std::vector<glm::ivec3> points, tangents;
    std::vector<glm::ivec3> cache_calcA, cache_calcB;
};

}  // namespace KTN

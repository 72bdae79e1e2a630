#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <vector>

namespace KTN {

// Cubic Hermite curves. A segment from P0 to P1 with tangents T0 and T1 is
//   point(t) = ((A t + B) t + T0) t + P0,   tangent(t) = (3 A t + 2 B) t + T0,
// with A = 2 (P0 - P1) + T0 + T1 and B = 3 (P1 - P0) - 2 T0 - T1. Float parameters are not clamped:
// values outside [0, 1] extrapolate the cubic.

// One segment with its A and B cached, in 3D (`SimpleCubicSpline`) or 2D (`SimpleCubicSpline2D`).
template <class V>
class SimpleCubicSplineOf {
public:
    SimpleCubicSplineOf(const V& p0, const V& p1, const V& t0, const V& t1) { Set(p0, p1, t0, t1); }
    // Re-initialises the segment in place.
    void Set(const V& p0, const V& p1, const V& t0, const V& t1);

    int Length() const { return 2; }
    V Interpolate(float t) const;
    V SplineTangent(float t) const;
    // point(t) of the segment given by the four vectors, without a cache.
    static V Spline(const V& p0, const V& p1, const V& t0, const V& t1, float t);

    V P0, P1, T0, T1;
    V cache_calcA, cache_calcB;
};

using SimpleCubicSpline = SimpleCubicSplineOf<glm::vec3>;
using SimpleCubicSpline2D = SimpleCubicSplineOf<glm::vec2>;

extern template class SimpleCubicSplineOf<glm::vec3>;
extern template class SimpleCubicSplineOf<glm::vec2>;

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

#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace KTN {

// One span of a uniform Catmull-Rom curve as its polynomial, the coefficients worked out once, for a span
// evaluated many times; the curves below evaluate through it, so both give the same results to the bit.
template <class V>
struct CatmullRomSpan {
    V a, b, c, d;
    static CatmullRomSpan Of(const V& p0, const V& p1, const V& p2, const V& p3) {
        return {2.0f * p1, p2 - p0, 2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3, 3.0f * (p1 - p2) + p3 - p0};
    }
    V At(float t) const { return 0.5f * (a + b * t + c * t * t + d * t * t * t); }
};

// Uniform Catmull-Rom curves: the span from P1 (t = 0) to P2 (t = 1), shaped by its neighbours P0 and P3.
// One implementation for 3D (`CatmullRom`) and 2D (`CatmullRom2D`) points.
template <class V>
struct CatmullRomOf {
    static V Get(const V& p0, const V& p1, const V& p2, const V& p3, float t);
    static float Get(float p0, float p1, float p2, float p3, float t);
    static V GetFirstDerivative(const V& p0, const V& p1, const V& p2, const V& p3, float t);
    static V GetSecondDerivative(const V& p0, const V& p1, const V& p2, const V& p3, float t);
    // worldDistance over the curve's speed at t; a speed of zero gives a huge quotient, not a division by 0.
    static float WorldDistanceToSplineDistance(const V& p0, const V& p1, const V& p2, const V& p3, float t,
                                               float worldDistance);
    // |d1 x d2| / |d1|^3; the largest float where the curve does not move.
    static float GetCurvature(const V& p0, const V& p1, const V& p2, const V& p3, float t);
    static float sqr(float v) { return v * v; }
};

using CatmullRom = CatmullRomOf<glm::vec3>;
using CatmullRom2D = CatmullRomOf<glm::vec2>;

extern template struct CatmullRomOf<glm::vec3>;
extern template struct CatmullRomOf<glm::vec2>;

}  // namespace KTN

#pragma once
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace KTN {

// Uniform Catmull-Rom curves: the span from P1 (t = 0) to P2 (t = 1), shaped by its neighbours P0 and P3.
struct CatmullRom {
    static glm::vec3 Get(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                         float t);
    static float Get(float p0, float p1, float p2, float p3, float t);
    static glm::vec3 GetFirstDerivative(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                        const glm::vec3& p3, float t);
    static glm::vec3 GetSecondDerivative(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                         const glm::vec3& p3, float t);
    // worldDistance over the curve's speed at t; a speed of zero gives a huge quotient, not a division by 0.
    static float WorldDistanceToSplineDistance(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                               const glm::vec3& p3, float t, float worldDistance);
    // |d1 x d2| / |d1|^3; the largest float where the curve does not move.
    static float GetCurvature(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                              const glm::vec3& p3, float t);
    static float sqr(float v) { return v * v; }
};

struct CatmullRom2D {
    static glm::vec2 Get(const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& p2, const glm::vec2& p3,
                         float t);
    static float Get(float p0, float p1, float p2, float p3, float t);
    static glm::vec2 GetFirstDerivative(const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& p2,
                                        const glm::vec2& p3, float t);
    static glm::vec2 GetSecondDerivative(const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& p2,
                                         const glm::vec2& p3, float t);
    static float WorldDistanceToSplineDistance(const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& p2,
                                               const glm::vec2& p3, float t, float worldDistance);
    static float GetCurvature(const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& p2,
                              const glm::vec2& p3, float t);
    static float sqr(float v) { return v * v; }
};

}  // namespace KTN

/*
 * Evaluates a curve span, its first two derivatives, its curvature and the step in t for a given
 * distance. Positions go through the span polynomial of the header, while the derivatives expand
 * the same coefficients in place, so a change to one must be made in the other. Speed and
 * curvature build on the derivatives.
 */
#include "framework/CatmullRom.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <limits>

namespace KTN {

namespace {

// Scalars, 2D and 3D vectors alike.
template <class V>
V Point(const V& p0, const V& p1, const V& p2, const V& p3, float t) {
    return CatmullRomSpan<V>::Of(p0, p1, p2, p3).At(t);
}

// The smallest positive float: a length below it can only be zero.
constexpr float kSmallest = std::numeric_limits<float>::denorm_min();

float CrossLength(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::cross(a, b));
}
float CrossLength(const glm::vec2& a, const glm::vec2& b) {
    return std::abs(a.x * b.y - a.y * b.x);
}

}  // namespace

template <class V>
V CatmullRomOf<V>::Get(const V& p0, const V& p1, const V& p2, const V& p3, float t) {
    return Point(p0, p1, p2, p3, t);
}

template <class V>
float CatmullRomOf<V>::Get(float p0, float p1, float p2, float p3, float t) {
    return Point(p0, p1, p2, p3, t);
}

template <class V>
V CatmullRomOf<V>::GetFirstDerivative(const V& p0, const V& p1, const V& p2, const V& p3, float t) {
    // Derivative of 0.5 * (a + b*t + c*t^2 + d*t^3). At t = 0 it is (p2 - p0) / 2, so points
    // spaced 1 apart on a line give speed 1.
    return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                   3.0f * (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t * t);
}

template <class V>
V CatmullRomOf<V>::GetSecondDerivative(const V& p0, const V& p1, const V& p2, const V& p3, float t) {
    return 0.5f *
           (2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) + 6.0f * (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t);
}

template <class V>
float CatmullRomOf<V>::WorldDistanceToSplineDistance(const V& p0, const V& p1, const V& p2, const V& p3,
                                                     float t, float worldDistance) {
    float speed = glm::length(GetFirstDerivative(p0, p1, p2, p3, t));
    if (std::abs(speed) < kSmallest) speed = (speed < 0.0f ? -1.0f : 1.0f) * kSmallest;
    // A first-order step that takes the speed at t as constant: distance 2 at speed 4 gives 0.5.
    // It fits short distances best.
    return worldDistance / speed;
}

template <class V>
float CatmullRomOf<V>::GetCurvature(const V& p0, const V& p1, const V& p2, const V& p3, float t) {
    const V d1 = GetFirstDerivative(p0, p1, p2, p3, t);
    const V d2 = GetSecondDerivative(p0, p1, p2, p3, t);
    const float speed = glm::length(d1);
    if (speed < kSmallest) return std::numeric_limits<float>::max();
    return CrossLength(d1, d2) / (speed * speed * speed);
}

// The member templates are defined here, so another vector type needs its own instantiation and a
// CrossLength overload.
template struct CatmullRomOf<glm::vec3>;
template struct CatmullRomOf<glm::vec2>;

}  // namespace KTN

#include "framework/CatmullRom.h"

#include <glm/geometric.hpp>
#include <limits>

namespace KTN {

namespace {

// One implementation for scalars, 2D and 3D vectors.
template <class V>
V Point(const V& p0, const V& p1, const V& p2, const V& p3, float t) {
    return 0.5f * ((2.0f * p1) + (p2 - p0) * t + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t * t +
                   (3.0f * (p1 - p2) + p3 - p0) * t * t * t);
}

template <class V>
V FirstDerivative(const V& p0, const V& p1, const V& p2, const V& p3, float t) {
    return 0.5f * ((p2 - p0) + 2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * t +
                   3.0f * (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t * t);
}

template <class V>
V SecondDerivative(const V& p0, const V& p1, const V& p2, const V& p3, float t) {
    return 0.5f *
           (2.0f * (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) + 6.0f * (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * t);
}

constexpr float kSmallest = std::numeric_limits<float>::denorm_min();

template <class V>
float WorldToSpline(const V& p0, const V& p1, const V& p2, const V& p3, float t, float worldDistance) {
    float speed = glm::length(FirstDerivative(p0, p1, p2, p3, t));
    if (std::abs(speed) < kSmallest) speed = (speed < 0.0f ? -1.0f : 1.0f) * kSmallest;
    return worldDistance / speed;
}

float CrossLength(const glm::vec3& a, const glm::vec3& b) {
    return glm::length(glm::cross(a, b));
}
float CrossLength(const glm::vec2& a, const glm::vec2& b) {
    return std::abs(a.x * b.y - a.y * b.x);
}

template <class V>
float Curvature(const V& p0, const V& p1, const V& p2, const V& p3, float t) {
    const V d1 = FirstDerivative(p0, p1, p2, p3, t);
    const V d2 = SecondDerivative(p0, p1, p2, p3, t);
    const float speed = glm::length(d1);
    if (speed < kSmallest) return std::numeric_limits<float>::max();
    return CrossLength(d1, d2) / (speed * speed * speed);
}

}  // namespace

glm::vec3 CatmullRom::Get(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                          float t) {
    return Point(p0, p1, p2, p3, t);
}
float CatmullRom::Get(float p0, float p1, float p2, float p3, float t) {
    return Point(p0, p1, p2, p3, t);
}
glm::vec3 CatmullRom::GetFirstDerivative(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                         const glm::vec3& p3, float t) {
    return FirstDerivative(p0, p1, p2, p3, t);
}
glm::vec3 CatmullRom::GetSecondDerivative(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                          const glm::vec3& p3, float t) {
    return SecondDerivative(p0, p1, p2, p3, t);
}
float CatmullRom::WorldDistanceToSplineDistance(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                                                const glm::vec3& p3, float t, float worldDistance) {
    return WorldToSpline(p0, p1, p2, p3, t, worldDistance);
}
float CatmullRom::GetCurvature(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2,
                               const glm::vec3& p3, float t) {
    return Curvature(p0, p1, p2, p3, t);
}

glm::vec2 CatmullRom2D::Get(const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& p2,
                            const glm::vec2& p3, float t) {
    return Point(p0, p1, p2, p3, t);
}
float CatmullRom2D::Get(float p0, float p1, float p2, float p3, float t) {
    return Point(p0, p1, p2, p3, t);
}
glm::vec2 CatmullRom2D::GetFirstDerivative(const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& p2,
                                           const glm::vec2& p3, float t) {
    return FirstDerivative(p0, p1, p2, p3, t);
}
glm::vec2 CatmullRom2D::GetSecondDerivative(const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& p2,
                                            const glm::vec2& p3, float t) {
    return SecondDerivative(p0, p1, p2, p3, t);
}
float CatmullRom2D::WorldDistanceToSplineDistance(const glm::vec2& p0, const glm::vec2& p1,
                                                  const glm::vec2& p2, const glm::vec2& p3, float t,
                                                  float worldDistance) {
    return WorldToSpline(p0, p1, p2, p3, t, worldDistance);
}
float CatmullRom2D::GetCurvature(const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& p2,
                                 const glm::vec2& p3, float t) {
    return Curvature(p0, p1, p2, p3, t);
}

}  // namespace KTN

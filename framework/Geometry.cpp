/*
 * Computes planes, their intersections with planes and spheres, where rays and lines meet spheres,
 * the closest points of two lines, and circle outlines. The intersection types do all their work
 * in the constructor and leave a type plus result fields to read, while DistanceBetween2Lines
 * holds results only after ComputeDistance. Distances and projections rely on the unit normal that
 * the Plane constructor makes. Sphere drawing goes through DrawCircle, which takes its points from
 * GenerateCirclePoints.
 */
#include "framework/Geometry.h"

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <stdexcept>

#include "framework/VectorExtensions.h"  // Required for: MostNormalAxis, OuterProduct, Matrix4xExtensions

namespace KTN {

namespace {

// Vectors too short to have a direction normalise to zero.
glm::vec3 Normalize(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > 1e-5f ? v / length : glm::vec3(0.0f);
}

float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}

}  // namespace

// distanceToOrigin reads the normalised member, so normal must stay declared before it. Normal (0,
// 2, 0) through (5, 3, 0) gives (0, 1, 0) and -3, so a point at y = 10 has distance 7.
Plane::Plane(const glm::vec3& n, const glm::vec3& point)
    : normal(Normalize(n)), distanceToOrigin(-glm::dot(normal, point)), onPlane(point) {
    tangent1 = Normalize(glm::cross(Vector3Extensions::MostNormalAxis(normal), normal));
    tangent2 = Normalize(glm::cross(tangent1, normal));
}

Plane::Plane(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2)
    : Plane(GetNormal(p0, p1, p2), p0) {
    P = {p0, p1, p2, p0};
}

glm::vec3 Plane::GetNormal(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2) {
    const glm::vec3 u = P0Px(p0, p1);
    const glm::vec3 w = P0Px(p0, p2);
    // Both vectors have unit length, so the dot product is the cosine of the angle at p0: within
    // about 2.6 degrees of 0 or 180 the points are refused. Swapping p1 and p2 flips the resulting
    // normal.
    if (std::abs(glm::dot(u, w)) > 0.999f) throw std::invalid_argument("The given points are aligned");
    return Normalize(glm::cross(u, w));
}

glm::vec3 Plane::P0Px(const glm::vec3& p0, const glm::vec3& px) {
    const glm::vec3 d = px - p0;
    const float length = glm::length(d);
    if (length < 0.001f) throw std::invalid_argument("2 points are too close");
    return d / length;
}

float Plane::Distance(const glm::vec3& p) const {
    return glm::dot(normal, p) + distanceToOrigin;
}

glm::vec3 Plane::ProjectedPoint(const glm::vec3& p) const {
    return p - Distance(p) * normal;
}

glm::vec3 Plane::SymetricPoint(const glm::vec3& p) const {
    // One signed distance back reaches the plane, two reach the mirror image: for the plane y = 3,
    // a point at y = 10 goes to y = -4.
    return p - 2.0f * Distance(p) * normal;
}

glm::vec3 Plane::ProjectedVector(const glm::vec3& v) {
    // Identity minus the outer product of the normal, built once; a normal changed later is not
    // picked up until project is reset.
    if (!project)
        project = Matrix4xExtensions::Sub(glm::mat4(1.0f), Vector3Extensions::OuterProduct(normal, normal));
    return glm::vec3(*project * glm::vec4(v, 0.0f));
}

Plane Plane::SphereBackPlaneSeenFromPosition(const glm::vec3& o, const glm::vec3& c, float r) {
    const float d = glm::length(c - o);
    const glm::vec3 u = (c - o) / d;
    // Sight lines touch the sphere at right angles to its radius, which puts the outline r * r / d
    // in front of the centre. With d = 10 and r = 5 the plane lies 7.5 from the viewer, its normal
    // facing back. d divides, so o must differ from c.
    return Plane(-u, o + (d - r * r / d) * u);
}

void Plane::SetName(const glm::vec3& position, std::string label) {
    namePos = position;
    name = std::move(label);
}

PlanePlaneIntersection::PlanePlaneIntersection(const Plane& p0, const Plane& p1) {
    const glm::vec3& n0 = p0.normal;
    const glm::vec3& n1 = p1.normal;
    const float d0 = p0.distanceToOrigin;
    const float d1 = p1.distanceToOrigin;
    const float a = glm::dot(n0, n1);
    // Normals within about 0.8 degrees count as parallel, which also keeps 1 - a * a below from
    // reaching zero. Sign(a) handles opposite normals: y = 3 stored as (0, 1, 0), -3 and as (0,
    // -1, 0), 3 gives e = 0, the same plane.
    if (std::abs(a) >= 0.9999f) {
        const float e = d0 - Sign(a) * d1;
        type = e * e < 1e-6f ? Type::Plane : Type::None;
        return;
    }
    type = Type::Line;
    // A mix of the two normals only, so it has no part along the line and is the point nearest the
    // origin. Planes x = 2 and y = 3 give (2, 3, 0).
    O = ((a * d1 - d0) * n0 + (a * d0 - d1) * n1) / (1.0f - a * a);
    D = Normalize(glm::cross(n0, n1));
}

// distance must come from the parameter, because the plane member is declared later and not yet
// initialised here.
PlaneSphereIntersection::PlaneSphereIntersection(const Plane& p, const glm::vec3& center, float radius)
    : distance(p.Distance(center)), plane(p) {
    onPlane = center - distance * plane.normal;
    if (radius * radius > distance * distance) {
        type = eType::Circle;
        // Pythagoras: radius 5 at distance 3 from the plane cuts a circle of radius 4.
        circleRadius = std::sqrt(radius * radius - distance * distance);
    } else {
        circleRadius = 0.0f;
        type = std::abs(distance - radius) < 1e-5f ? eType::Point : eType::None;
    }
}

glm::vec3 PlaneSphereIntersection::ProjectOnCircle(const glm::vec3& p) const {
    // A point straight above or below the centre has no direction in the plane, and the result is
    // then the centre itself.
    return onPlane + Normalize(plane.ProjectedPoint(p) - onPlane) * circleRadius;
}

RaySphereIntersection::RaySphereIntersection(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c,
                                             float r) {
    const float a = glm::dot(d, d);
    const glm::vec3 co = c - o;
    const float e = 2.0f * glm::dot(d, co);
    const float disc = e * e + 4.0f * a * (r * r - glm::dot(co, co));
    if (disc < 0.0f) return;
    const float s = std::sqrt(disc);
    // Takes the nearer root unless it is negative, then the farther one. With unit d and radius 2:
    // a centre 10 ahead gives e = 20, s = 4, t = 8; an origin at the centre gives t = 2; a centre
    // 10 behind gives t = -8, Behind.
    t = e < s ? (e + s) / (2.0f * a) : (e - s) / (2.0f * a);
    type = t >= 0.0f ? eType::InFront : eType::Behind;
    I = o + t * d;
}

LineSphereIntersection::LineSphereIntersection(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c,
                                               float r) {
    const float a2 = 2.0f * glm::dot(d, d);
    const float b = -2.0f * glm::dot(d, o - c);
    const float disc = b * b - 2.0f * a2 * (glm::dot(o - c, o - c) - r * r);
    if (disc < 0.0f) {
        constexpr float inf = std::numeric_limits<float>::infinity();
        type = eType::None;
        I0 = I1 = glm::vec3(inf);
        t0 = t1 = inf;
    } else if (std::abs(disc) < 1e-4f) {
        // Negative values have already gone to None, so this takes disc from 0 up to 1e-4, where
        // both roots are merged into their middle.
        type = eType::OnePoint;
        t0 = t1 = b / a2;
        I0 = I1 = o + t0 * d;
    } else {
        type = eType::TwoPoints;
        t0 = (b - std::sqrt(disc)) / a2;
        t1 = (b + std::sqrt(disc)) / a2;
        I0 = o + t0 * d;
        I1 = o + t1 * d;
    }
}

float DistanceBetween2Lines::ComputeDistance() {
    const glm::vec3 a = A2 - A1;
    const glm::vec3 b = B2 - B1;
    const glm::vec3 n = glm::cross(a, b);
    const glm::vec3 w = B1 - A1;
    const float nn = glm::dot(n, n);
    // n is perpendicular to both lines, and dividing by its squared length gives FA in units of A2
    // - A1. For A from (0, 0, 0) to (1, 0, 0) and B from (2, 0, 3) to (2, 1, 3), FA = 2, FB = 0
    // and the distance is 3.
    FA = glm::dot(glm::cross(w, b), n) / nn;
    PA = A1 + FA * a;
    FB = glm::dot(glm::cross(w, a), n) / nn;
    PB = B1 + FB * b;
    return glm::distance(PA, PB);
}

std::vector<glm::vec3> Geometry::GenerateCirclePoints(const glm::vec3& center, float radius,
                                                      const glm::vec3& axis, int segments) {
    std::vector<glm::vec3> points;
    if (segments <= 0) return points;
    points.reserve(static_cast<size_t>(segments));
    const glm::quat step =
        glm::angleAxis(glm::radians(360.0f / static_cast<float>(segments)), Normalize(axis));
    glm::vec3 offset = Normalize(glm::cross(Vector3Extensions::MostNormalAxis(axis), axis)) * radius;
    for (int i = 0; i < segments; ++i) {
        points.push_back(center + offset);
        // Each offset is the previous one turned by one step, 90 degrees for 4 segments. The start
        // point is not repeated at the end.
        offset = step * offset;
    }
    return points;
}

void Geometry::DrawCircle(const glm::vec3& center, float radius, const glm::vec3& axis,
                          const DrawLine& drawLine, int segments) {
    const std::vector<glm::vec3> points = GenerateCirclePoints(center, radius, axis, segments);
    // size() - 1 would wrap around on an empty list.
    if (points.empty()) return;
    for (size_t i = points.size() - 1; i > 0; --i) drawLine(points[i - 1], points[i]);
    drawLine(points.front(), points.back());
}

void Geometry::DrawLineSphere(const glm::vec3& center, float radius, const DrawLine& drawLine,
                              int lineSegments) {
    DrawCircle(center, radius, {0.0f, 1.0f, 0.0f}, drawLine, lineSegments);
    DrawCircle(center, radius, {0.0f, 0.0f, 1.0f}, drawLine, lineSegments);
    DrawCircle(center, radius, {1.0f, 0.0f, 0.0f}, drawLine, lineSegments);
}

}  // namespace KTN

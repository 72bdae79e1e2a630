#include "framework/Polygon.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "engine/Log.h"

namespace KTN {

namespace {

// The engine's vector equality: closer than 1e-5.
bool Approximately(const glm::vec2& a, const glm::vec2& b) {
    const glm::vec2 d = a - b;
    return glm::dot(d, d) < 1e-10f;
}

}  // namespace

bool Polygon::PointInPolygon(float x, float y) const {
    const size_t n = Points.size();
    if (n == 0) return false;
    double total = GetAngle(Points[n - 1].x, Points[n - 1].y, x, y, Points[0].x, Points[0].y);
    for (size_t i = 0; i + 1 < n; ++i)
        total += GetAngle(Points[i].x, Points[i].y, x, y, Points[i + 1].x, Points[i + 1].y);
    return std::abs(total) > 1e-6;
}

float Polygon::SignedPolygonArea() const {
    const size_t n = Points.size();
    float area = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        const glm::vec2& p = Points[i];
        const glm::vec2& q = Points[(i + 1) % n];
        area += (q.x - p.x) * (q.y + p.y) / 2.0f;
    }
    return area;
}

void Polygon::OrientPolygonClockwise() {
    if (!(SignedPolygonArea() < 0.0f)) std::reverse(Points.begin(), Points.end());
}

float Polygon::GetAngle(float Ax, float Ay, float Bx, float By, float Cx, float Cy) {
    const double bax = double(Ax) - Bx, bay = double(Ay) - By;
    const double bcx = double(Cx) - Bx, bcy = double(Cy) - By;
    return static_cast<float>(std::atan2(bax * bcy - bay * bcx, bax * bcx + bay * bcy));
}

bool Polygon::FindEar(int& A, int& B, int& C) const {
    const int n = static_cast<int>(Points.size());
    for (A = 0; A < n; ++A) {
        B = (A + 1) % n;
        C = (B + 1) % n;
        if (FormsEar(Points, A, B, C)) return true;
    }
    return false;
}

bool Polygon::FormsEar(const std::vector<glm::vec2>& points, int A, int B, int C) {
    const glm::vec2 &a = points[A], &b = points[B], &c = points[C];
    if (GetAngle(a.x, a.y, b.x, b.y, c.x, c.y) > 0.0f) return false;
    const Triangle triangle(a, b, c);
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        if (i == A || i == B || i == C) continue;
        if (triangle.PointInPolygon(points[i].x, points[i].y)) return false;
    }
    return true;
}

bool Polygon::RemoveEar(std::vector<Triangle>& triangles) {
    int A = 0, B = 0, C = 0;
    if (!FindEar(A, B, C)) return false;
    triangles.emplace_back(Points[A], Points[B], Points[C]);
    RemovePointFromArray(B);
    return true;
}

void Polygon::RemovePointFromArray(int target) {
    if (target < 0 || target >= static_cast<int>(Points.size())) return;
    Points.erase(Points.begin() + target);
}

std::vector<Triangle> Polygon::Triangulate(std::string_view outlineName) const {
    std::vector<Triangle> triangles;
    Polygon polygon(Points);
    polygon.OrientPolygonClockwise();
    while (polygon.Points.size() > 3) {
        if (!polygon.RemoveEar(triangles)) {
            engine::Debug::LogError(
                fmt::format("Outline {} has no ear left to cut: degenerate or self-crossing; "
                            "keeping the {} triangles found",
                            outlineName, triangles.size()));
            return triangles;
        }
    }
    if (polygon.Points.size() < 3) {
        engine::Debug::LogError(fmt::format("Outline {} has {} points: at least 3 are needed to triangulate",
                                            outlineName, polygon.Points.size()));
        return triangles;
    }
    triangles.emplace_back(polygon.Points[0], polygon.Points[1], polygon.Points[2]);
    return triangles;
}

bool Triangle::SetIndices(const std::vector<glm::vec2>& points) {
    bool foundA = false, foundB = false, foundC = false;
    for (int i = 0; i < static_cast<int>(points.size()); ++i) {
        if (Approximately(points[i], Points[0])) {
            A = i;
            foundA = true;
        } else if (Approximately(points[i], Points[1])) {
            B = i;
            foundB = true;
        } else if (Approximately(points[i], Points[2])) {
            C = i;
            foundC = true;
        }
        if (foundA && foundB && foundC) return true;
    }
    return false;
}

}  // namespace KTN

#include "framework/Polygon.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <set>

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

namespace {

// Whether (x, y) lies in the triangle a, b, c by the winding test of Polygon::PointInPolygon, without
// making a polygon; a point outside the triangle's box is outside.
bool InTriangle(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c, const glm::vec2& p) {
    constexpr float kMargin = 1e-4f;
    if (p.x < std::min({a.x, b.x, c.x}) - kMargin || p.x > std::max({a.x, b.x, c.x}) + kMargin ||
        p.y < std::min({a.y, b.y, c.y}) - kMargin || p.y > std::max({a.y, b.y, c.y}) + kMargin)
        return false;
    double total = Polygon::GetAngle(c.x, c.y, p.x, p.y, a.x, a.y);
    total += Polygon::GetAngle(a.x, a.y, p.x, p.y, b.x, b.y);
    total += Polygon::GetAngle(b.x, b.y, p.x, p.y, c.x, c.y);
    return std::abs(total) > 1e-6;
}

// Ear clipping that cuts the same ears as RemoveEar would, in the same order (the first ear of the
// outline as it stands), in time quadratic in the points rather than cubic: each corner keeps how many
// points lie in its triangle, and cutting an ear only recounts the two corners beside it and takes the cut
// point out of the others' counts.
class EarClipper {
public:
    explicit EarClipper(const std::vector<glm::vec2>& points)
        : points(points), n(static_cast<int>(points.size())), prev(n), next(n), blockers(n), convex(n) {
        for (int i = 0; i < n; ++i) {
            prev[i] = (i + n - 1) % n;
            next[i] = (i + 1) % n;
        }
        for (int i = 0; i < n; ++i) Recount(i);
    }

    // Cuts ears until three points are left; false when no ear is left before that.
    bool Run(std::vector<Triangle>& triangles) {
        for (int left = n; left > 3; --left) {
            const int tip = FirstEar();
            if (tip < 0) return false;
            const int a = prev[tip], c = next[tip];
            triangles.emplace_back(points[a], points[tip], points[c]);
            Cut(tip);
        }
        if (n >= 3) triangles.emplace_back(points[head], points[next[head]], points[next[next[head]]]);
        return true;
    }

private:
    bool IsEar(int i) const { return convex[i] && blockers[i] == 0; }

    // Convexity and the count of remaining points in the corner's triangle (others than its three).
    void Recount(int i) {
        ears.erase(i);
        const glm::vec2 &a = points[prev[i]], &b = points[i], &c = points[next[i]];
        convex[i] = !(Polygon::GetAngle(a.x, a.y, b.x, b.y, c.x, c.y) > 0.0f);
        blockers[i] = 0;
        if (convex[i])
            for (int j = next[next[i]]; j != prev[i]; j = next[j])
                if (InTriangle(a, b, c, points[j])) ++blockers[i];
        if (IsEar(i)) ears.insert(i);
    }

    // The tip of the first ear A, A + 1, A + 2 in outline order from the first point left.
    int FirstEar() const {
        if (auto it = ears.upper_bound(head); it != ears.end()) return *it;
        return ears.count(head) ? head : -1;
    }

    void Cut(int tip) {
        const int a = prev[tip], c = next[tip];
        ears.erase(tip);
        for (int j = next[c]; j != a; j = next[j])
            if (convex[j] && blockers[j] > 0 &&
                InTriangle(points[prev[j]], points[j], points[next[j]], points[tip]) && --blockers[j] == 0)
                ears.insert(j);
        next[a] = c;
        prev[c] = a;
        if (head == tip) head = c;
        Recount(a);
        Recount(c);
    }

    const std::vector<glm::vec2>& points;
    int n;
    std::vector<int> prev, next, blockers;
    std::vector<bool> convex;
    std::set<int> ears;  // tips by their index in the outline
    int head = 0;        // the first point left
};

}  // namespace

std::vector<Triangle> Polygon::Triangulate(std::string_view outlineName) const {
    std::vector<Triangle> triangles;
    if (Points.size() > static_cast<size_t>(kMaxTriangulatedPoints)) {
        engine::Debug::LogError(
            fmt::format("Outline {} has {} points, more than the {} triangulated; refused", outlineName,
                        Points.size(), kMaxTriangulatedPoints));
        return triangles;
    }
    if (Points.size() < 3) {
        engine::Debug::LogError(fmt::format("Outline {} has {} points: at least 3 are needed to triangulate",
                                            outlineName, Points.size()));
        return triangles;
    }
    Polygon polygon(Points);
    polygon.OrientPolygonClockwise();
    if (!EarClipper(polygon.Points).Run(triangles))
        engine::Debug::LogError(
            fmt::format("Outline {} has no ear left to cut: degenerate or self-crossing; "
                        "keeping the {} triangles found",
                        outlineName, triangles.size()));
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

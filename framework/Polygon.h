#pragma once
#include <glm/glm.hpp>
#include <string_view>
#include <vector>

namespace KTN {

class Triangle;

// A 2D polygon: points in order around the outline, the closing edge from the last back to the first
// implied. Triangulated by ear clipping after orienting it the way FormsEar expects.
class Polygon {
public:
    Polygon() = default;
    explicit Polygon(std::vector<glm::vec2> points) : Points(std::move(points)) {}

    std::vector<glm::vec2> Points;

    // Winding test: the angles seen from (x, y) sum to about ±2π inside, about 0 outside.
    bool PointInPolygon(float x, float y) const;
    // Sum over the edges of (x[i+1] − x[i])·(y[i+1] + y[i])/2.
    float SignedPolygonArea() const;
    bool PolygonIsOrientedClockwise() const { return SignedPolygonArea() < 0.0f; }
    // Reverses the points unless the signed area is negative.
    void OrientPolygonClockwise();
    // The signed angle at B from BA to BC.
    static float GetAngle(float Ax, float Ay, float Bx, float By, float Cx, float Cy);

    // The first corner A, B = A + 1, C = B + 1 (around the outline) that forms an ear; false when none
    // does (a degenerate or self-crossing outline).
    bool FindEar(int& A, int& B, int& C) const;
    static bool FormsEar(const std::vector<glm::vec2>& points, int A, int B, int C);
    // Cuts the first ear off into `triangles`; false, with nothing changed, when there is none.
    bool RemoveEar(std::vector<Triangle>& triangles);
    void RemovePointFromArray(int target);
    // Most points Triangulate takes: an outline drawn for a level has tens; past this the cost (quadratic
    // in the points) is refused rather than paid.
    static constexpr int kMaxTriangulatedPoints = 2048;

    // n − 2 triangles for a simple outline of n points, cut as RemoveEar cuts them. When no ear is left
    // (degenerate or self-crossing outline), fewer than three or more than kMaxTriangulatedPoints points
    // are given, an error line names `outlineName` and the triangles found so far are returned.
    std::vector<Triangle> Triangulate(std::string_view outlineName = "polygon") const;
};

// Three points, and the indices of those points in an outside point list.
class Triangle : public Polygon {
public:
    Triangle(const glm::vec2& p0, const glm::vec2& p1, const glm::vec2& p2) : Polygon({p0, p1, p2}) {}

    int A = 0;
    int B = 0;
    int C = 0;

    // Finds the three points in `points` (approximate equality) and records their indices; true as soon
    // as all three are found. Indices found before the list ends stay set.
    bool SetIndices(const std::vector<glm::vec2>& points);
};

}  // namespace KTN

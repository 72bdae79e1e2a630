#pragma once
#include <functional>
#include <glm/glm.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/Color.h"

namespace KTN {

// A 3D plane: normal · x + distanceToOrigin = 0, with two unit tangents spanning it.
struct Plane {
    glm::vec3 normal{0.0f};
    // Minus (normal · a point of the plane).
    float distanceToOrigin = 0.0f;
    glm::vec3 tangent1{0.0f};
    glm::vec3 tangent2{0.0f};
    // The point the plane was built from.
    glm::vec3 onPlane{0.0f};
    // Editor label and where it is drawn.
    glm::vec3 namePos{0.0f};
    std::string name;
    // Built from three points: p0, p1, p2, p0 (a closed outline); empty otherwise.
    std::vector<glm::vec3> P;
    // Projection onto the plane, made on the first ProjectedVector.
    std::optional<glm::mat4> project;

    Plane() = default;
    Plane(const glm::vec3& normal, const glm::vec3& point);
    // Throws std::invalid_argument when the points are too close or aligned.
    Plane(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2);

    // Unit normal of the plane through three points; throws "The given points are aligned".
    static glm::vec3 GetNormal(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2);
    // Unit vector from p0 to px; throws "2 points are too close" below 0.001 apart.
    static glm::vec3 P0Px(const glm::vec3& p0, const glm::vec3& px);

    // Signed distance, positive on the side the normal points to.
    float Distance(const glm::vec3& p) const;
    glm::vec3 ProjectedPoint(const glm::vec3& p) const;
    glm::vec3 SymetricPoint(const glm::vec3& p) const;
    // The direction with its part along the normal removed.
    glm::vec3 ProjectedVector(const glm::vec3& v);
    // The plane of the circle along which a viewer at o sees the outline of the sphere (c, r).
    static Plane SphereBackPlaneSeenFromPosition(const glm::vec3& o, const glm::vec3& c, float r);

    void SetName(const glm::vec3& position, std::string label);
    // Editor drawing; nothing in a player build.
    void DrawGizmo(float /*size*/) const {}
};

// Two planes meet in a line, are the same plane, or never meet.
class PlanePlaneIntersection {
public:
    enum class Type { None = 0, Line = 1, Plane = 2 };

    PlanePlaneIntersection(const Plane& p0, const Plane& p1);

    Type type = Type::None;
    // The line's point nearest the origin, and its unit direction (zero unless a line).
    glm::vec3 O{0.0f};
    glm::vec3 D{0.0f};
};

struct PlaneSphereIntersection {
    enum class eType { None = 0, Circle = 1, Point = 2 };

    PlaneSphereIntersection(const Plane& plane, const glm::vec3& center, float radius);

    eType type = eType::None;
    // Signed distance of the centre to the plane.
    float distance = 0.0f;
    // The centre projected onto the plane: the circle's centre.
    glm::vec3 onPlane{0.0f};
    float circleRadius = 0.0f;
    Plane plane;

    const glm::vec3& normal() const { return plane.normal; }
    // The point of the circle nearest to p.
    glm::vec3 ProjectOnCircle(const glm::vec3& p) const;
};

// The nearest meeting point of a ray and a sphere that is not behind the ray's origin, when there is one.
class RaySphereIntersection {
public:
    enum class eType { None = 0, InFront = 1, Behind = 2 };

    RaySphereIntersection(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r);

    eType type = eType::None;
    glm::vec3 I{0.0f};
    float t = 0.0f;

    // Editor drawing; nothing in a player build.
    void DrawGizmo(float /*size*/, float /*s*/) const {}
};

// Where the infinite line o + t·d meets a sphere.
class LineSphereIntersection {
public:
    enum class eType { None = 0, OnePoint = 1, TwoPoints = 2 };

    LineSphereIntersection(const glm::vec3& o, const glm::vec3& d, const glm::vec3& c, float r);

    eType type = eType::None;
    glm::vec3 I0{0.0f};
    glm::vec3 I1{0.0f};
    float t0 = 0.0f;
    float t1 = 0.0f;

    // Editor drawing; nothing in a player build.
    void DrawGizmo(float /*size*/, float /*s*/) const {}
};

// The closest points of line A (through A1, A2) and line B (through B1, B2). Parallel lines give
// non-finite results; callers keep the lines apart.
struct DistanceBetween2Lines {
    glm::vec3 A1{0.0f}, A2{0.0f}, B1{0.0f}, B2{0.0f};
    // PA = A1 + FA·(A2 − A1), PB = B1 + FB·(B2 − B1).
    glm::vec3 PA{0.0f}, PB{0.0f};
    float FA = 0.0f, FB = 0.0f;

    // Fills PA, PB, FA, FB and returns |PB − PA|.
    float ComputeDistance();
    // The closest point lies between the two given points.
    bool OnA() const { return FA >= 0.0f && FA <= 1.0f; }
    bool OnB() const { return FB >= 0.0f && FB <= 1.0f; }
    float LengthA() const { return glm::distance(A1, A2); }
    float LengthB() const { return glm::distance(B1, B2); }
};

// Circle point sets and line drawing of circles and spheres.
struct Geometry {
    using DrawLine = std::function<void(const glm::vec3&, const glm::vec3&)>;

    static std::vector<glm::vec3> GenerateCirclePoints(const glm::vec3& center, float radius,
                                                       const glm::vec3& axis, int segments = 100);
    // Neighbouring points from the last pair to the first, then the first point to the last.
    static void DrawCircle(const glm::vec3& center, float radius, const glm::vec3& axis,
                           const DrawLine& drawLine, int segments = 100);
    // Circles about up, forward and right.
    static void DrawLineSphere(const glm::vec3& center, float radius, const DrawLine& drawLine,
                               int lineSegments = 100);
    // Editor drawing; nothing in a player build.
    static void DrawCircleGizmo(const glm::vec3& /*center*/, float /*radius*/, const engine::Color& /*color*/,
                                int /*segments*/ = 100) {}
};

}  // namespace KTN

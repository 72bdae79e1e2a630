/*
 * Checks plane, sphere and line geometry and the cutting of flat outlines into triangles, against
 * values that can be worked out by hand. The intersection classes do their work in the constructor
 * and are then read through their type and result fields. Polygon brings an outline into one
 * orientation and cuts ears from it until a triangle is left; the tests check piece counts, total
 * area and agreement with a slow cut made one ear at a time. Outlines that cannot be cut in full,
 * or are too large, are reported through the log, which LogCapture reads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "TestSupport.h"
#include "engine/Log.h"
#include "framework/Geometry.h"
#include "framework/Polygon.h"

using KTN::Geometry;
using KTN::LineSphereIntersection;
using KTN::Plane;
using KTN::PlanePlaneIntersection;
using KTN::PlaneSphereIntersection;
using KTN::Polygon;
using KTN::RaySphereIntersection;
using KTN::Triangle;

namespace {

// Compares each component on its own, so a failure names the axis that is off.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// The plane normal · x + distance = 0.
Plane PlaneAt(const glm::vec3& normal, float distance) {
    // A plane is built from a normal and a point, so the point on it nearest the origin is derived
    // from the distance. With normal (0, 1, 0) and distance -3 it is (0, 3, 0), and 3 - 3 = 0
    // holds. The normal is scaled to length 1 first, so distance is meant for the unit normal.
    return Plane(normal, -distance * glm::normalize(normal));
}

const Plane ground({0, 1, 0}, {0, 0, 0});

std::vector<glm::vec2> UnitSquare() {
    return {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
}

// An L: the unit square at (1, 1)-(2, 2) is the notch.
std::vector<glm::vec2> LShape() {
    // Its area is 4 - 1 = 3, and (1, 1) is the one concave corner.
    return {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
}

// The sign only tells the orientation, so it is dropped to let areas add up.
float Area(const Triangle& t) {
    return std::abs(Polygon(t.Points).SignedPolygonArea());
}

}  // namespace

TEST(Plane, BuildsNormalDistanceAndTangentsFromAPoint) {
    // The normal has length 2 on purpose, to show that it is scaled to 1. The distance is then
    // -(0, 1, 0) · (5, 3, 1) = -3, and points are measured with a sign: y = 5 gives 2 and y = 1
    // gives -2.
    const Plane plane({0, 2, 0}, {5, 3, 1});
    ExpectNear(plane.normal, {0, 1, 0});
    EXPECT_FLOAT_EQ(plane.distanceToOrigin, -3.0f);
    EXPECT_FLOAT_EQ(plane.Distance({0, 5, 0}), 2.0f);
    EXPECT_FLOAT_EQ(plane.Distance({0, 1, 0}), -2.0f);
    EXPECT_NEAR(glm::dot(plane.tangent1, plane.normal), 0.0f, 1e-6f);
    EXPECT_NEAR(glm::dot(plane.tangent2, plane.normal), 0.0f, 1e-6f);
    EXPECT_NEAR(glm::dot(plane.tangent1, plane.tangent2), 0.0f, 1e-6f);
    EXPECT_NEAR(glm::length(plane.tangent1), 1.0f, 1e-6f);
    ExpectNear(plane.ProjectedPoint({2, 7, 4}), {2, 3, 4});
    // Mirrored at y = 3: 2 * 3 - 7 = -1.
    ExpectNear(plane.SymetricPoint({2, 7, 4}), {2, -1, 4});
    // ProjectedVector fills the project member on first use, so it is called on a copy that is not
    // const.
    Plane cached = plane;
    ExpectNear(cached.ProjectedVector({1, 5, 2}), {1, 0, 2});
    EXPECT_TRUE(cached.project.has_value());
    // The outline is kept only for planes built from three points.
    EXPECT_TRUE(plane.P.empty());
}

TEST(Plane, FromThreePointsKeepsTheClosedOutlineAndRejectsBadPoints) {
    const Plane plane(glm::vec3(0, 0, 0), glm::vec3(1, 0, 0), glm::vec3(0, 0, 1));
    // The direction of the normal depends on the order of the points, so only its axis is checked.
    ExpectNear(glm::abs(plane.normal), {0, 1, 0});
    // Three corners and the first one again, which closes the outline for drawing edge by edge.
    ASSERT_EQ(plane.P.size(), 4u);
    EXPECT_EQ(plane.P.front(), plane.P.back());

    EXPECT_EQ(MessageOf([] { Plane(glm::vec3(0), glm::vec3(1, 0, 0), glm::vec3(2, 0, 0)); }),
              "The given points are aligned");
    // These points are not aligned, so it is the gap of 0.0005 between the first two that gets
    // them refused.
    EXPECT_EQ(MessageOf([] { Plane(glm::vec3(0), glm::vec3(0.0005f, 0, 0), glm::vec3(0, 1, 0)); }),
              "2 points are too close");
    EXPECT_THROW(Plane::P0Px(glm::vec3(1), glm::vec3(1)), std::invalid_argument);
}

TEST(PlanePlaneIntersection, ParallelPlanesAreTheSameOrApartAndOthersMeetInALine) {
    struct Case {
        glm::vec3 n0;
        float d0;
        glm::vec3 n1;
        float d1;
        PlanePlaneIntersection::Type expected;
    };
    // Opposite normals describe the same plane when the distances are opposite too: y + 1 = 0 and
    // -y - 1 = 0 are both y = -1. With distance 1 on both sides, the second plane is y = 1 and
    // they never meet. Comparing distances alone would get the first two rows wrong.
    const Case cases[] = {
        {{0, 1, 0}, 1, {0, -1, 0}, -1, PlanePlaneIntersection::Type::Plane},
        {{0, 1, 0}, 1, {0, -1, 0}, 1, PlanePlaneIntersection::Type::None},
        {{0, 1, 0}, 1, {0, 1, 0}, 1, PlanePlaneIntersection::Type::Plane},
        {{0, 1, 0}, 1, {0, 1, 0}, 2, PlanePlaneIntersection::Type::None},
        {{0, 1, 0}, -1, {1, 0, 0}, -2, PlanePlaneIntersection::Type::Line},
    };
    for (const Case& c : cases) {
        const PlanePlaneIntersection meet(PlaneAt(c.n0, c.d0), PlaneAt(c.n1, c.d1));
        EXPECT_EQ(meet.type, c.expected) << c.d0 << " " << c.d1;
    }
    // y = 1 and x = 2 meet along z through (2, 1, 0).
    const PlanePlaneIntersection line(PlaneAt({0, 1, 0}, -1), PlaneAt({1, 0, 0}, -2));
    ExpectNear(line.O, {2, 1, 0});
    // Either direction along the line is right, so the sign is left out.
    ExpectNear(glm::abs(line.D), {0, 0, 1});
}

TEST(PlaneSphereIntersection, TouchingFromAboveIsAPointFromBelowNothingAndCloserACircle) {
    // The distance to the centre is signed, and that makes touching one-sided: +1 with radius 1
    // gives a point, while the same sphere under the plane gives no intersection.
    const PlaneSphereIntersection above(ground, {0, 1, 0}, 1);
    EXPECT_EQ(above.type, PlaneSphereIntersection::eType::Point);
    EXPECT_FLOAT_EQ(above.circleRadius, 0.0f);

    const PlaneSphereIntersection below(ground, {0, -1, 0}, 1);
    EXPECT_EQ(below.type, PlaneSphereIntersection::eType::None);

    const PlaneSphereIntersection cut(ground, {3, 0.5f, 2}, 1);
    EXPECT_EQ(cut.type, PlaneSphereIntersection::eType::Circle);
    // The centre is 0.5 above the plane, so the circle's radius is the square root of 1 - 0.25,
    // about 0.866.
    EXPECT_NEAR(cut.circleRadius, std::sqrt(0.75f), 1e-6f);
    ExpectNear(cut.onPlane, {3, 0, 2});
    ExpectNear(cut.normal(), {0, 1, 0});
    // The point first drops to (10, 0, 2), which lies along +x from the circle's centre (3, 0, 2),
    // and then moves in to one radius from it: x = 3.866.
    ExpectNear(cut.ProjectOnCircle({10, 4, 2}), {3 + std::sqrt(0.75f), 0, 2});
}

TEST(RaySphereIntersection, TakesTheNearestRootNotBehindTheOrigin) {
    // The roots are -1 and 1 and the negative one lies behind the origin, so t is 1.
    const RaySphereIntersection fromInside({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, 1);
    EXPECT_EQ(fromInside.type, RaySphereIntersection::eType::InFront);
    ExpectNear(fromInside.I, {1, 0, 0});
    EXPECT_FLOAT_EQ(fromInside.t, 1.0f);

    // The roots are 4 and 6; the nearer one is the point of entry.
    const RaySphereIntersection ahead({0, 0, 0}, {1, 0, 0}, {5, 0, 0}, 1);
    EXPECT_EQ(ahead.type, RaySphereIntersection::eType::InFront);
    ExpectNear(ahead.I, {4, 0, 0});

    // Both roots are negative, -6 and -4. The hit is still reported, at the one closer to the
    // origin, so callers have to check the type before using I.
    const RaySphereIntersection behind({0, 0, 0}, {1, 0, 0}, {-5, 0, 0}, 1);
    EXPECT_EQ(behind.type, RaySphereIntersection::eType::Behind);
    ExpectNear(behind.I, {-4, 0, 0});

    // The ray passes 3 from the centre, more than the radius.
    const RaySphereIntersection miss({0, 0, 0}, {1, 0, 0}, {5, 3, 0}, 1);
    EXPECT_EQ(miss.type, RaySphereIntersection::eType::None);
}

TEST(LineSphereIntersection, GivesNoneOneOrTwoPoints) {
    const LineSphereIntersection two({-5, 0, 0}, {1, 0, 0}, {0, 0, 0}, 1);
    EXPECT_EQ(two.type, LineSphereIntersection::eType::TwoPoints);
    ExpectNear(two.I0, {-1, 0, 0});
    ExpectNear(two.I1, {1, 0, 0});
    // The start is 5 from the centre and the direction has length 1, so the parameters are
    // distances: 5 - 1 and 5 + 1.
    EXPECT_FLOAT_EQ(two.t0, 4.0f);
    EXPECT_FLOAT_EQ(two.t1, 6.0f);

    const LineSphereIntersection tangent({-5, 1, 0}, {1, 0, 0}, {0, 0, 0}, 1);
    EXPECT_EQ(tangent.type, LineSphereIntersection::eType::OnePoint);
    ExpectNear(tangent.I0, {0, 1, 0});
    // Exactly equal, not just near: with one point both results hold the same value.
    EXPECT_EQ(tangent.I0, tangent.I1);

    const LineSphereIntersection none({-5, 2, 0}, {1, 0, 0}, {0, 0, 0}, 1);
    EXPECT_EQ(none.type, LineSphereIntersection::eType::None);
    // Without an intersection the results are infinite instead of zero, so they can't be taken for
    // a real point.
    EXPECT_TRUE(std::isinf(none.t0));
    EXPECT_TRUE(std::isinf(none.I1.x));
}

TEST(Plane, SphereBackPlaneSeenFromADistanceOfTwoIsOneAndAHalfAway) {
    // Lines from the origin touch the sphere on a circle whose plane lies 1 / 2 = 0.5 from the
    // centre towards the origin, so at x = 1.5. The normal points back to the origin.
    const Plane back = Plane::SphereBackPlaneSeenFromPosition({0, 0, 0}, {2, 0, 0}, 1);
    EXPECT_NEAR(std::abs(back.Distance({0, 0, 0})), 1.5f, 1e-6f);
    ExpectNear(back.normal, {-1, 0, 0});
}

TEST(DistanceBetween2Lines, FindsTheClosestPointsAndWhetherTheyLieBetweenTheGivenPoints) {
    KTN::DistanceBetween2Lines lines;
    // One line runs along x at height z = 0, the other along y at x = 1 and z = 3, so the shortest
    // link is vertical and 3 long. FA and FB tell where it starts and ends as fractions of the
    // given segments: 1 / 2 on A and (0 + 1) / 4 on B.
    lines.A1 = {0, 0, 0};
    lines.A2 = {2, 0, 0};
    lines.B1 = {1, -1, 3};
    lines.B2 = {1, 3, 3};
    EXPECT_FLOAT_EQ(lines.ComputeDistance(), 3.0f);
    ExpectNear(lines.PA, {1, 0, 0});
    ExpectNear(lines.PB, {1, 0, 3});
    EXPECT_FLOAT_EQ(lines.FA, 0.5f);
    EXPECT_FLOAT_EQ(lines.FB, 0.25f);
    EXPECT_TRUE(lines.OnA());
    EXPECT_TRUE(lines.OnB());
    EXPECT_FLOAT_EQ(lines.LengthB(), 4.0f);

    // B now passes over x = 5, which is 2.5 times the length of A, so the closest point lies on
    // the line but outside the segment. ComputeDistance is run again because the points have
    // changed.
    lines.B1 = {5, -1, 3};
    lines.B2 = {5, 3, 3};
    lines.ComputeDistance();
    EXPECT_FALSE(lines.OnA());
}

TEST(Geometry, CirclePointsLieOnTheCircleAndItsDrawingCloses) {
    const std::vector<glm::vec3> points = Geometry::GenerateCirclePoints({1, 2, 3}, 2, {0, 1, 0}, 8);
    ASSERT_EQ(points.size(), 8u);
    for (const glm::vec3& p : points) {
        EXPECT_NEAR(glm::distance(p, glm::vec3(1, 2, 3)), 2.0f, 1e-5f);
        EXPECT_NEAR(p.y, 2.0f, 1e-5f);
    }
    // Neighbours are 45 degrees apart, so the chord is 2 * radius * sin(22.5 degrees), about 1.53.
    EXPECT_NEAR(glm::distance(points[0], points[1]), 2.0f * 2.0f * std::sin(glm::radians(22.5f)), 1e-5f);

    std::vector<std::pair<glm::vec3, glm::vec3>> lines;
    Geometry::DrawCircle(
        {1, 2, 3}, 2, {0, 1, 0}, [&](const glm::vec3& a, const glm::vec3& b) { lines.emplace_back(a, b); },
        8);
    ASSERT_EQ(lines.size(), 8u);
    // The lines start at the end of the point list and work back to the first pair, and the line
    // that closes the circle comes last. Eight points so give eight lines.
    EXPECT_EQ(lines.front(), std::make_pair(points[6], points[7]));
    EXPECT_EQ(lines[6], std::make_pair(points[0], points[1]));
    EXPECT_EQ(lines.back(), std::make_pair(points[0], points[7]));

    int sphereLines = 0;
    Geometry::DrawLineSphere(
        {0, 0, 0}, 1, [&](const glm::vec3&, const glm::vec3&) { ++sphereLines; }, 10);
    // Three lines for each of the 10 steps.
    EXPECT_EQ(sphereLines, 30);
}

TEST(Polygon, UnitSquareAreaOrientationAndInsideTest) {
    Polygon square(UnitSquare());
    // The sign is opposite to the usual one with y pointing up: this order of corners gives -1,
    // and a negative area counts as clockwise.
    EXPECT_FLOAT_EQ(square.SignedPolygonArea(), -1.0f);
    EXPECT_TRUE(square.PolygonIsOrientedClockwise());
    square.OrientPolygonClockwise();
    EXPECT_EQ(square.Points, UnitSquare());
    EXPECT_TRUE(square.PointInPolygon(0.5f, 0.5f));
    EXPECT_FALSE(square.PointInPolygon(2, 2));

    std::vector<glm::vec2> reversed = UnitSquare();
    std::reverse(reversed.begin(), reversed.end());
    Polygon other(reversed);
    EXPECT_FALSE(other.PolygonIsOrientedClockwise());
    // Turning the outline round reverses the list of points, so the original order comes back
    // exactly.
    other.OrientPolygonClockwise();
    EXPECT_EQ(other.Points, UnitSquare());

    // Points on one line have area 0, which does not count as clockwise, so the list is reversed
    // although it has no orientation.
    Polygon flat({{0, 0}, {1, 0}, {2, 0}});
    flat.OrientPolygonClockwise();
    EXPECT_EQ(flat.Points, (std::vector<glm::vec2>{{2, 0}, {1, 0}, {0, 0}}));
}

TEST(Polygon, TriangulatesConvexAndConcaveOutlinesWithoutCoveringTheNotch) {
    EXPECT_EQ(Polygon(UnitSquare()).Triangulate().size(), 2u);

    // Both directions, because the outline has to be oriented before ears can be told from concave
    // corners.
    for (const bool reverse : {false, true}) {
        std::vector<glm::vec2> outline = LShape();
        if (reverse) std::reverse(outline.begin(), outline.end());
        const std::vector<Triangle> triangles = Polygon(outline).Triangulate();
        // An outline of n corners gives n - 2 triangles, so 4 for the six of the L.
        ASSERT_EQ(triangles.size(), 4u);
        float total = 0.0f;
        for (const Triangle& t : triangles) {
            total += Area(t);
            // A triangle with its centre in the notch would cover ground outside the outline.
            // Together with the total of 3 this shows that the pieces fill the L.
            const glm::vec2 centre = (t.Points[0] + t.Points[1] + t.Points[2]) / 3.0f;
            EXPECT_FALSE(centre.x > 1 && centre.y > 1)
                << "covers the notch at " << centre.x << "," << centre.y;
        }
        EXPECT_NEAR(total, 3.0f, 1e-5f);
    }
}

TEST(Polygon, DegenerateOrTooShortOutlinesLogAndKeepWhatWasFound) {
    struct Case {
        std::vector<glm::vec2> outline;
        size_t triangles;
    };
    // A full cut of the six corners would give 4 triangles. When no ear is left the 2 already
    // found are returned along with the error, so callers can't take a result that isn't empty for
    // a complete one.
    const Case cases[] = {
        // A square whose last two points cross back over it: two ears, then none.
        {{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 6}, {2, -2}}, 2},
        {{{0, 0}, {1, 0}}, 0},
        {{}, 0},
    };
    for (const Case& c : cases) {
        // Made anew for each case, so the count of 1 belongs to that outline alone.
        engine::LogCapture log;
        const std::vector<Triangle> triangles = Polygon(c.outline).Triangulate("Bad outline");
        EXPECT_EQ(triangles.size(), c.triangles);
        EXPECT_EQ(log.Count(engine::LogType::Error, "Bad outline"), 1);
    }
}

namespace {

// A star of `points` corners on two radii around the origin: concave at every other corner.
std::vector<glm::vec2> Star(int points, float inner = 0.6f) {
    std::vector<glm::vec2> outline;
    for (int i = 0; i < points; ++i) {
        const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(points);
        // Even corners lie on radius 1 and odd ones on the inner radius. With an odd number of
        // points the last and the first corner are both outer ones, which breaks the regular
        // pattern.
        const float radius = i % 2 ? inner : 1.0f;
        outline.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
    }
    return outline;
}

// The triangles of cutting the first ear again and again, as the outline stands each time.
std::vector<Triangle> EarByEar(const std::vector<glm::vec2>& outline) {
    std::vector<Triangle> triangles;
    Polygon polygon(outline);
    // Has to come before the first RemoveEar, to start from the same orientation as Triangulate.
    polygon.OrientPolygonClockwise();
    // The body is empty because RemoveEar does the work: it adds a triangle and takes a corner off
    // the outline. It returns false when it finds no ear, which ends the loop for outlines that
    // cross themselves.
    while (polygon.Points.size() > 3 && polygon.RemoveEar(triangles)) {
    }
    // The last three corners are a triangle already. If the loop stopped early more corners are
    // left, and they are dropped.
    if (polygon.Points.size() == 3)
        triangles.emplace_back(polygon.Points[0], polygon.Points[1], polygon.Points[2]);
    return triangles;
}

}  // namespace

TEST(Polygon, TriangulationCutsTheEarsRemoveEarWouldInItsOrder) {
    const std::vector<std::vector<glm::vec2>> outlines = {
        UnitSquare(), LShape(), Star(40), Star(41, 0.2f), {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 6}, {2, -2}}};
    for (const std::vector<glm::vec2>& outline : outlines) {
        SCOPED_TRACE(outline.size());
        engine::LogCapture log;
        const std::vector<Triangle> fast = Polygon(outline).Triangulate();
        const std::vector<Triangle> slow = EarByEar(outline);
        // An ASSERT, since the loop below indexes both lists by the length of the first.
        ASSERT_EQ(fast.size(), slow.size());
        for (size_t i = 0; i < fast.size(); ++i) EXPECT_EQ(fast[i].Points, slow[i].Points) << i;
    }
}

// Outlines of a level's size are cut in full; outlines of tens of thousands of points are refused at once
// with an error line naming them, rather than taking minutes.
TEST(Polygon, LargeOutlinesAreCutUpToTheLimitAndRefusedPastIt) {
    // Exactly at the limit, which is still allowed: 2048 points give 2046 triangles.
    const std::vector<glm::vec2> star = Star(Polygon::kMaxTriangulatedPoints);
    const std::vector<Triangle> triangles = Polygon(star).Triangulate("Floor");
    ASSERT_EQ(triangles.size(), star.size() - 2);
    float total = 0.0f;
    for (const Triangle& t : triangles) total += Area(t);
    // A wider tolerance than elsewhere, as rounding adds up over thousands of small areas.
    EXPECT_NEAR(total, std::abs(Polygon(star).SignedPolygonArea()), 1e-3f);
    // The first count is just one past the limit. Refusal gives an empty result, not a partial
    // one.
    for (int points : {Polygon::kMaxTriangulatedPoints + 1, 20000, 40000}) {
        SCOPED_TRACE(points);
        engine::LogCapture log;
        EXPECT_TRUE(Polygon(Star(points)).Triangulate("Floor").empty());
        EXPECT_EQ(log.Count(engine::LogType::Error, "Outline Floor has " + std::to_string(points) +
                                                        " points, more than the 2048 triangulated; refused"),
                  1);
    }
}

TEST(Triangle, SetIndicesFindsEachPointInTheOutline) {
    const std::vector<glm::vec2> outline = LShape();
    Triangle t({1, 2}, {0, 0}, {2, 1});
    EXPECT_TRUE(t.SetIndices(outline));
    // Indices follow the outline, not the triangle: (1, 2) is its fifth point, so A is 4.
    EXPECT_EQ(t.A, 4);
    EXPECT_EQ(t.B, 0);
    EXPECT_EQ(t.C, 2);

    Triangle missing({0, 0}, {2, 0}, {7, 7});
    EXPECT_FALSE(missing.SetIndices(outline));
    // A and B are set even though the third point is not found, so the return value has to be
    // checked before the indices are used.
    EXPECT_EQ(missing.A, 0);
    EXPECT_EQ(missing.B, 1);
}

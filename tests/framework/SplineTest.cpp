#include <gtest/gtest.h>

#include <glm/glm.hpp>
#include <limits>
#include <stdexcept>
#include <vector>

#include "TestSupport.h"
#include "VectorExpect.h"
#include "framework/CatmullRom.h"
#include "framework/CubicSpline.h"

using namespace KTN;

TEST(CatmullRom, SpanRunsFromSecondToThirdPoint) {
    const glm::vec3 p0(-1, 2, 0), p1(0, 0, 1), p2(3, 1, -2), p3(5, 5, 5);
    ExpectNear(p1, CatmullRom::Get(p0, p1, p2, p3, 0.0f));
    ExpectNear(p2, CatmullRom::Get(p0, p1, p2, p3, 1.0f));
    EXPECT_FLOAT_EQ(1.0f, CatmullRom::Get(7.0f, 1.0f, 4.0f, 9.0f, 0.0f));
    EXPECT_FLOAT_EQ(4.0f, CatmullRom::Get(7.0f, 1.0f, 4.0f, 9.0f, 1.0f));
    const glm::vec2 q1 = CatmullRom2D::Get({0, 0}, {1, 2}, {3, 4}, {6, 6}, 1.0f);
    EXPECT_FLOAT_EQ(3.0f, q1.x);
    EXPECT_FLOAT_EQ(4.0f, q1.y);
}

// A span worked out once in the plane gives the 3D curve's x and y to the bit, so an element flying
// along it lands where a flight of its 3D points would.
TEST(CatmullRom, ASpanInThePlaneMatchesTheCurveToTheBit) {
    const glm::vec3 p0(-13.7f, 2.1f, 0), p1(0.3f, -40.25f, 0), p2(310.9f, 18.6f, 0), p3(5.5f, 512.0f, 0);
    const auto span =
        CatmullRomSpan<glm::vec2>::Of(glm::vec2(p0), glm::vec2(p1), glm::vec2(p2), glm::vec2(p3));
    for (float t = 0.0f; t <= 1.0f; t += 1.0f / 64.0f) {
        const glm::vec3 curve = CatmullRom::Get(p0, p1, p2, p3, t);
        const glm::vec2 at = span.At(t);
        EXPECT_EQ(at.x, curve.x) << t;
        EXPECT_EQ(at.y, curve.y) << t;
    }
}

TEST(CatmullRom, CurvatureIsZeroOnALineAndLargestWhereTheCurveStands) {
    const glm::vec3 a(0, 0, 0), b(1, 0, 0), c(2, 0, 0), d(3, 0, 0);
    EXPECT_FLOAT_EQ(0.0f, CatmullRom::GetCurvature(a, b, c, d, 0.5f));
    EXPECT_FLOAT_EQ(0.0f, CatmullRom2D::GetCurvature({0, 0}, {1, 1}, {2, 2}, {3, 3}, 0.5f));
    EXPECT_EQ(std::numeric_limits<float>::max(), CatmullRom::GetCurvature(b, b, b, b, 0.5f));
    EXPECT_EQ(std::numeric_limits<float>::max(),
              CatmullRom2D::GetCurvature({1, 1}, {1, 1}, {1, 1}, {1, 1}, 0.3f));
    // A bend has a positive curvature.
    EXPECT_GT(CatmullRom::GetCurvature(a, b, glm::vec3(1, 1, 0), glm::vec3(0, 2, 0), 0.5f), 0.0f);
}

TEST(CatmullRom, SplineDistanceDividesByTheSpeedAndSurvivesAStandingCurve) {
    // Evenly spaced points one unit apart: the speed is 1, so world and spline distances agree.
    const glm::vec3 a(0, 0, 0), b(1, 0, 0), c(2, 0, 0), d(3, 0, 0);
    EXPECT_FLOAT_EQ(0.25f, CatmullRom::WorldDistanceToSplineDistance(a, b, c, d, 0.5f, 0.25f));
    const float standing = CatmullRom::WorldDistanceToSplineDistance(b, b, b, b, 0.5f, 1.0f);
    EXPECT_FALSE(std::isnan(standing));
    EXPECT_GT(standing, 1e30f);
}

TEST(CubicSpline, LinearHermiteSegmentInterpolatesLinearly) {
    const glm::vec3 p0(0, 0, 0), p1(1, 0, 0), t(1, 0, 0);
    const SimpleCubicSpline segment(p0, p1, t, t);
    ExpectNear({0.5f, 0, 0}, segment.Interpolate(0.5f));
    ExpectNear({0.5f, 0, 0}, SimpleCubicSpline::Spline(p0, p1, t, t, 0.5f));
    ExpectNear(t, segment.SplineTangent(0.25f));
    // Not clamped: the parameter extrapolates.
    ExpectNear({2.0f, 0, 0}, segment.Interpolate(2.0f));

    const CubicSpline chain({p0, p1, {1, 1, 0}}, {t, t, {0, 1, 0}});
    EXPECT_EQ(3, chain.Length());
    ExpectNear({0.5f, 0, 0}, chain.Interpolate(0, 0.5f));
    ExpectNear(p1, chain.Interpolate(1, 0.0f));
    ExpectNear({1, 1, 0}, chain.Interpolate(1, 1.0f));
    EXPECT_THROW(chain.Interpolate(2, 0.5f), std::out_of_range);

    SimpleCubicSpline2D flat({0, 0}, {4, 4}, {0, 0}, {0, 0});
    flat.Set({0, 0}, {1, 0}, {1, 0}, {1, 0});
    EXPECT_FLOAT_EQ(0.5f, flat.Interpolate(0.5f).x);
    EXPECT_EQ(2, flat.Length());
}

TEST(CubicSpline, ConstructorChecksPointsBeforeTangents) {
    struct Case {
        size_t points, tangents;
        const char* message;
    };
    const Case cases[] = {
        {1, 3, "There must be at least 2 points to create a CubicSpline."},
        {0, 0, "There must be at least 2 points to create a CubicSpline."},
        {3, 2, "Points and Tangents must be of same size"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.message, MessageOf([&] {
                      CubicSpline(std::vector<glm::vec3>(c.points), std::vector<glm::vec3>(c.tangents));
                  }));
        EXPECT_EQ(c.message, MessageOf([&] {
                      CubicSplineInt(std::vector<glm::ivec3>(c.points), std::vector<glm::ivec3>(c.tangents));
                  }));
    }
}

TEST(CubicSplineInt, ParameterIsClampedAndEndsAreExact) {
    const glm::ivec3 p0(0, 0, 0), p1(1000, -333, 7), t0(500, 250, 0), t1(-300, 100, 50);
    const CubicSplineInt spline({p0, p1}, {t0, t1});
    EXPECT_EQ(p0, spline.Interpolate(0, 0));
    EXPECT_EQ(p1, spline.Interpolate(0, 1000));
    EXPECT_EQ(spline.Interpolate(0, 1000), spline.Interpolate(0, 1500));
    EXPECT_EQ(spline.Interpolate(0, 0), spline.Interpolate(0, -5));
    EXPECT_EQ(p1, CubicSplineInt::Spline(p0, p1, t0, t1, 2000));
    EXPECT_EQ(t0, spline.SplineTangent(0, -5));
    // A linear segment in thousandths: half way is half the distance, truncated.
    const CubicSplineInt line({{0, 0, 0}, {1001, 0, 0}}, {{1001, 0, 0}, {1001, 0, 0}});
    EXPECT_EQ(glm::ivec3(500, 0, 0), line.Interpolate(0, 500));
}

TEST(CubicSplineInt, OverflowingProductsWrapInsteadOfBeingUndefined) {
    // Coordinates far beyond what the thousandths allow: the 32-bit products wrap (the sanitize build
    // checks that no signed overflow happens) and the start stays exact.
    const glm::ivec3 p0(2000000000, -2000000000, 0), p1(-2000000000, 2000000000, 1);
    const CubicSplineInt spline({p0, p1}, {p1, p0});
    EXPECT_EQ(p0, spline.Interpolate(0, 0));
    (void)spline.Interpolate(0, 500);
    (void)spline.SplineTangent(0, 999);
}

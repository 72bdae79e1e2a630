/*
 * Checks the vector and matrix helpers against small cases whose answers can be worked out by
 * hand. Results that are copied or made of whole numbers are compared exactly, while those that go
 * through division, roots or trigonometry get a tolerance. Several helpers return a flag and write
 * through references, so the tests also pin down what those outputs hold when there is no result.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "VectorExpect.h"
#include "framework/VectorExtensions.h"

using KTN::Matrix4xExtensions;
using KTN::Vector2Extensions;
using KTN::Vector3Extensions;

namespace {}  // namespace

TEST(Vector2Extensions, SwizzlesIntoAndOutOfThreeDimensions) {
    const glm::vec2 p(1, 2);
    // The extra number fills the axis that the name leaves out: ToXZ puts 3 into y, and ToYZ puts
    // it into x.
    EXPECT_EQ(Vector2Extensions::ToXY(p, 3), glm::vec3(1, 2, 3));
    EXPECT_EQ(Vector2Extensions::ToXZ(p, 3), glm::vec3(1, 3, 2));
    EXPECT_EQ(Vector2Extensions::ToYZ(p, 3), glm::vec3(3, 1, 2));
    glm::vec3 out;
    Vector2Extensions::ToXZ(p, 7, out);
    EXPECT_EQ(out, glm::vec3(1, 7, 2));
    const glm::vec3 v(4, 5, 6);
    EXPECT_EQ(Vector3Extensions::FromXY(v), glm::vec2(4, 5));
    EXPECT_EQ(Vector3Extensions::FromXZ(v), glm::vec2(4, 6));
    EXPECT_EQ(Vector3Extensions::FromYZ(v), glm::vec2(5, 6));
    // Cross is the signed number x0 * y1 - y0 * x1, here 1 * 1 - 0 * 0. Swapping the arguments
    // would flip its sign.
    EXPECT_FLOAT_EQ(Vector2Extensions::Cross({1, 0}, {0, 1}), 1.0f);
    EXPECT_FLOAT_EQ(Vector2Extensions::Dot({1, 2}, {3, 4}), 11.0f);
    // The sign is ignored, and the limit lies between 9e-6 and 2e-5.
    EXPECT_TRUE(Vector2Extensions::IsZero(-9e-6f));
    EXPECT_FALSE(Vector2Extensions::IsZero(2e-5f));
    EXPECT_TRUE(Vector2Extensions::IsAlmost(1.0f, 1.000005f));
}

TEST(Vector2Extensions, FindInterSectionOfCrossingParallelAndVerticalLines) {
    // Each line is a point followed by a direction, not two points: y = x and y = 2 - x meet at
    // (1, 1).
    auto hit = Vector2Extensions::FindInterSection({0, 0}, {1, 1}, {0, 2}, {1, -1});
    ASSERT_TRUE(hit);
    ExpectNear(*hit, {1, 1});
    // k1 vertical, k0 not: the roles are swapped.
    hit = Vector2Extensions::FindInterSection({0, 1}, {1, 0}, {3, -5}, {0, 2});
    ASSERT_TRUE(hit);
    ExpectNear(*hit, {3, 1});
    EXPECT_FALSE(Vector2Extensions::FindInterSection({0, 0}, {1, 2}, {5, 0}, {2, 4}));  // parallel
}

TEST(Vector2Extensions, IntersectionOfVerticalLinesLeavesResultUnchanged) {
    glm::vec2 result(7, 8);
    // The lines x = 0 and x = 1 run in opposite directions, so parallel has to be recognised
    // whatever the sign.
    EXPECT_FALSE(Vector2Extensions::Intersection(result, {0, 0}, {0, 1}, {1, 0}, {0, -1}));
    EXPECT_EQ(result, glm::vec2(7, 8));
    glm::vec3 result3(7, 8, 9);
    EXPECT_FALSE(Vector3Extensions::IntersectionXZ(result3, {0, 0, 0}, {0, 5, 1}, {1, 0, 0}, {0, 5, -1}));
    EXPECT_EQ(result3, glm::vec3(7, 8, 9));
}

TEST(Vector3Extensions, IntersectionXZWritesOnlyXAndZ) {
    glm::vec3 result(0, 42, 0);
    // Seen from above these are the lines of the first crossing test. The y values of the inputs
    // differ and play no part, and the 42 already in the result survives.
    EXPECT_TRUE(Vector3Extensions::IntersectionXZ(result, {0, 1, 0}, {1, 9, 1}, {0, -3, 2}, {1, 0, -1}));
    ExpectNear(result, {1, 42, 1});
}

TEST(Vector2Extensions, LineSegmentsIntersect) {
    // Segments run from p0 to p1 and from q0 to q1. A ratio tells how far along its segment the
    // meeting point lies, 0 at the start and 1 at the end.
    struct Case {
        glm::vec2 p0, p1, q0, q1;
        bool crosses;
        float ratioP, ratioQ;
        glm::vec2 at;
    };
    // In the third row the lines meet at x = 2, two lengths along p, so ratioP is 2 and the
    // segments do not cross. Parallel and collinear lines have no single meeting point and give -1
    // for both ratios, even where they lie on one another's line.
    const Case cases[] = {
        {{0, 0}, {2, 2}, {0, 2}, {2, 0}, true, 0.5f, 0.5f, {1, 1}},
        {{0, 0}, {1, 0}, {1, 0}, {1, 1}, true, 1.0f, 0.0f, {1, 0}},     // meeting at end points
        {{0, 0}, {1, 0}, {2, -1}, {2, 1}, false, 2.0f, 0.5f, {0, 0}},   // the lines meet past p1
        {{0, 0}, {1, 0}, {0, 1}, {1, 1}, false, -1.0f, -1.0f, {0, 0}},  // parallel
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, false, -1.0f, -1.0f, {0, 0}},  // collinear
    };
    for (const Case& c : cases) {
        // Starting from 9 exposes any output left untouched: the ratios and the point are written
        // even when the answer is false, the point then being zero.
        glm::vec2 at(9, 9);
        float ratioP = 9, ratioQ = 9;
        EXPECT_EQ(Vector2Extensions::LineSegmentsIntersect(c.p0, c.p1, c.q0, c.q1, at, ratioP, ratioQ),
                  c.crosses);
        EXPECT_NEAR(ratioP, c.ratioP, 1e-5f);
        EXPECT_NEAR(ratioQ, c.ratioQ, 1e-5f);
        ExpectNear(at, c.at);
    }
}

TEST(Vector3Extensions, RealAngleIsSignedByTheUpPartOfTheCross) {
    const glm::vec3 forward(0, 0, 1), right(1, 0, 0);
    // The cross product of (0, 0, 1) and (1, 0, 0) is (0, 1, 0). Its y is positive, so the angle
    // is too; swapping the two vectors turns it negative.
    EXPECT_NEAR(Vector3Extensions::RealAngle(forward, right), glm::half_pi<float>(), 1e-5f);
    EXPECT_NEAR(Vector3Extensions::RealAngle(right, forward), -glm::half_pi<float>(), 1e-5f);
    // Length has no effect on the angle, and a zero vector gives 0 instead of a division by zero.
    EXPECT_NEAR(Vector3Extensions::RealAngle(right * 5.0f, right), 0.0f, 1e-5f);
    EXPECT_FLOAT_EQ(Vector3Extensions::RealAngle(glm::vec3(0), right), 0.0f);
}

TEST(Vector3Extensions, RayIntersectSphere) {
    const glm::vec3 center(0, 0, 10);
    // The sphere spans z = 8 to z = 12 on this ray, and the nearer point in front of the start is
    // returned.
    auto hit = Vector3Extensions::RayIntersectSphere({0, 0, 0}, {0, 0, 1}, center, 2);
    ASSERT_TRUE(hit);
    ExpectNear(*hit, {0, 0, 8});
    // The direction has length 2, so this also shows that it need not be a unit vector.
    hit = Vector3Extensions::RayIntersectSphere({0, 0, 10}, {0, 0, 2}, center, 2);  // from inside: the exit
    ASSERT_TRUE(hit);
    ExpectNear(*hit, {0, 0, 12});
    EXPECT_FALSE(Vector3Extensions::RayIntersectSphere({0, 0, 0}, {0, 0, -1}, center, 2));  // sphere behind
    EXPECT_FALSE(Vector3Extensions::RayIntersectSphere({0, 0, 0}, {0, 1, 0}, center, 2));   // misses
    EXPECT_FALSE(
        Vector3Extensions::RayIntersectSphere({0, 0, 12}, {0, 0, 1}, center, 2));  // leaving at t = 0
    // A zero direction describes no ray and gives no hit.
    EXPECT_FALSE(Vector3Extensions::RayIntersectSphere({0, 0, 0}, {0, 0, 0}, center, 2));
}

TEST(Vector3Extensions, OuterProductFillsTheUpperThreeByThree) {
    const glm::mat4 m = Vector3Extensions::OuterProduct({1, 2, 3}, {4, 5, 6});
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 4; ++col) {
            // Entry (row, col) is a[row] * b[col]: row 1, column 2 gives 2 * 6 = 12. glm indexes
            // the column first, hence m[col][row]. The fourth row and column stay 0, including the
            // corner, so this is no transform matrix.
            const float expected = row < 3 && col < 3 ? float((row + 1) * (col + 4)) : 0.0f;
            EXPECT_FLOAT_EQ(m[col][row], expected) << row << "," << col;
        }
}

TEST(Vector3Extensions, MostNormalAxisIsNeverParallelToAnAxisVector) {
    const glm::vec3 axes[] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const glm::vec3& v : axes) {
        EXPECT_FLOAT_EQ(glm::dot(Vector3Extensions::MostNormalAxis(v), v), 0.0f);
        // The tangent axis always points the positive way, so for (-1, 0, 0) the dot product is -1
        // and only its size can be compared.
        EXPECT_FLOAT_EQ(std::abs(glm::dot(Vector3Extensions::MostTangentAxis(v), v)), 1.0f);
    }
    // The normal axis belongs to the component of smallest size, 0.1 in x. The tangent axis
    // belongs to the largest, and -0.8 beats 0.5 because signs are ignored.
    EXPECT_EQ(Vector3Extensions::MostNormalAxis({0.1f, 0.9f, -0.8f}), glm::vec3(1, 0, 0));
    EXPECT_EQ(Vector3Extensions::MostTangentAxis({0.1f, 0.5f, -0.8f}), glm::vec3(0, 0, 1));
}

TEST(Matrix4xExtensions, SubPositionScaleAndRotationOfATrs) {
    const glm::quat rotation = glm::angleAxis(0.7f, glm::normalize(glm::vec3(1, 2, -3)));
    glm::mat4 m = glm::translate(glm::mat4(1.0f), glm::vec3(1, 2, 3)) * glm::mat4_cast(rotation);
    EXPECT_EQ(Matrix4xExtensions::Sub(m, m), glm::mat4(0.0f));
    ExpectNear(Matrix4xExtensions::Position(m), {1, 2, 3});
    const glm::quat q = Matrix4xExtensions::Rotation(m);
    // q and -q are the same rotation, so the dot product is compared by size. The four checks
    // after it go further and require the same sign as the input.
    EXPECT_NEAR(std::abs(glm::dot(q, rotation)), 1.0f, 1e-5f);
    EXPECT_NEAR(q.w, rotation.w, 1e-5f);
    EXPECT_NEAR(q.x, rotation.x, 1e-5f);
    EXPECT_NEAR(q.y, rotation.y, 1e-5f);
    EXPECT_NEAR(q.z, rotation.z, 1e-5f);
    // Multiplying the scale on the right stretches the columns of the rotation, so their lengths
    // become 2, 3 and 4 whatever the rotation is.
    m = glm::scale(m, glm::vec3(2, 3, 4));
    ExpectNear(Matrix4xExtensions::Scale(m), {2, 3, 4});
}

/*
 * Checks that angles in degrees, radians and Euler triples are brought into one full turn by
 * adding or taking away whole turns.
 */
#include <gtest/gtest.h>

#include "app/ui/AngleExtensions.h"

TEST(AngleExtensions, DegreesFoldIntoTheRangeWithBothBoundsKept) {
    struct Case {
        float angle, min, expected;
    };
    // 540 - 360 gives 180, the upper bound, which is kept; likewise 360 from 0 stays 360 and does
    // not become 0.
    const Case cases[] = {{540, -180, 180}, {-540, -180, -180}, {10, 0, 10},
                          {370, 0, 10},     {360, 0, 360},      {-10, 0, 350}};
    for (const Case& c : cases)
        EXPECT_NEAR(AngleExtensions::NormalizeAngleInDegrees(c.angle, c.min), c.expected, 1e-3f)
            << c.angle << " from " << c.min;
    // Floats near 1e30 lie much further apart than 360, so a loop that subtracts single turns
    // would not get anywhere.
    const float huge = AngleExtensions::NormalizeAngleInDegrees(1e30f, 0);  // ends, in range
    EXPECT_GE(huge, 0.0f);
    EXPECT_LE(huge, 360.0f);
}

TEST(AngleExtensions, RadiansFoldByTwoPi) {
    EXPECT_NEAR(AngleExtensions::NormalizeAngleInRadians(4.0f), 4.0f - AngleExtensions::_2PI, 1e-5f);
    EXPECT_NEAR(AngleExtensions::NormalizeAngleInRadians(-4.0f), -4.0f + AngleExtensions::_2PI, 1e-5f);
}

TEST(AngleExtensions, EulerAnglesComeIntoPlusMinus180) {
    const glm::vec3 out = AngleExtensions::NormalizeEulerAngles({190.0f, -190.0f, 720.0f});
    EXPECT_FLOAT_EQ(out.x, -170.0f);
    EXPECT_FLOAT_EQ(out.y, 170.0f);
    EXPECT_FLOAT_EQ(out.z, 0.0f);
}

#include <gtest/gtest.h>

#include "app/GameParameters.h"
#include "characters/CustomersFixture.h"
#include "characters/TimedAnimation.h"

namespace {
using TimedAnimationTest = CustomersTest;
}  // namespace

TEST_F(TimedAnimationTest, MadeFromADurationItCopiesTheDefaultWorkAndFillsWhatIsUnset) {
    GameParameters* parameters = GameParameters::Instance();
    ASSERT_NE(parameters, nullptr);
    struct Case {
        int defaultDuration;
        float defaultBlend, defaultSpeed;
        int duration;
        float blend, speed;
    };
    for (const Case& c : {Case{0, 0.5f, 2.0f, 1500, 0.5f, 2.0f}, Case{800, 0.0f, -1.0f, 800, 0.3f, 1.0f}}) {
        parameters->defaultWork.duration = c.defaultDuration;
        parameters->defaultWork.blendLength = c.defaultBlend;
        parameters->defaultWork.speed = c.defaultSpeed;
        parameters->defaultWork.propsSettings.resize(2);
        const TimedAnimation made(1500);
        EXPECT_EQ(made.duration, c.duration);
        EXPECT_FLOAT_EQ(made.blendLength, c.blend);
        EXPECT_FLOAT_EQ(made.speed, c.speed);
        EXPECT_TRUE(made.propsSettings.empty());
        EXPECT_TRUE(made.initialized);
        EXPECT_FALSE(made.HasClip());
    }
    EXPECT_FALSE(parameters->defaultWork.initialized) << "the default itself is left as it is";
}

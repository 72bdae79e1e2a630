#include <gtest/gtest.h>

#include "GameTestFixture.h"
#include "engine/Resources.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "hud/SpinningHeart_UI.h"

namespace {

// The shipped flying heart, which the hearts and the likes particles fly: empty curves would keep its
// image at size 0, so no heart would show.
class FlyingHeartContent : public GameTestFixture {
protected:
    FlyingHeartContent() { contentDir = GAME_CONTENT_DIR; }
};

TEST_F(FlyingHeartContent, TheHeartGrowsToFullSizeOverItsLifeAndSpinsAcrossItsWidth) {
    Restart();
    auto* flyingHeart = runtime->GetResources().Load<engine::SceneObject>("Interface/FlyingHeart");
    ASSERT_NE(flyingHeart, nullptr);
    auto* heart = flyingHeart->GetComponent<SpinningHeart_UI>();
    ASSERT_NE(heart, nullptr);
    EXPECT_FLOAT_EQ(heart->scaleCurve.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(heart->scaleCurve.Evaluate(1.0f), 1.0f);
    EXPECT_FLOAT_EQ(heart->spinCurve.Evaluate(0.0f), 1.0f);
    EXPECT_FLOAT_EQ(heart->spinCurve.Evaluate(0.5f), -1.0f);
    EXPECT_FLOAT_EQ(heart->spinCurve.Evaluate(1.0f), 1.0f);
}

}  // namespace

/*
 * Tests the splash picture's timeline: fade in, stay, fade out, then a callback. One component
 * drives either a full screen picture or an animated one that also grows along a curve, and the
 * animate flag picks which. Time moves only through StepTo, which advances in frames of a tenth of
 * a second and remembers the total, so the times in a test have to rise.
 */
#include <gtest/gtest.h>

#include "GameTestFixture.h"
#include "app/shell/SplashScreenImage.h"
#include "engine/Graphic.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"

namespace {

class SplashScreenImageTest : public GameTestFixture {
protected:
    // Sets a timeline of 1 + 2 + 1 = 4 seconds with growth over the first second. All values are
    // in place before ShowSplash, which is what starts it.
    SplashScreenImage* MakeImage(bool animate) {
        auto* image = engine::SceneObject::Create("SplashImage")->AddComponent<SplashScreenImage>();
        // Left inactive so that a test can see ShowSplash switch the object on.
        image->GetSceneObject()->SetActive(false);
        image->animate = animate;
        image->fadeInTime = 1.0f;
        image->stayTime = 2.0f;
        image->fadeOutTime = 1.0f;
        image->scaleTime = 1.0f;
        image->startSize = {100.0f, 50.0f};
        image->endSize = {300.0f, 150.0f};
        // Two keys with slope 1 make a straight line from 0 to 1, so half the time gives half the
        // growth.
        image->curve.AddKey(engine::Keyframe{0.0f, 0.0f, 1.0f, 1.0f});
        image->curve.AddKey(engine::Keyframe{1.0f, 1.0f, 1.0f, 1.0f});
        // Walks over the addresses of the two fields, so both pictures are built alike and stored
        // straight into the component.
        for (engine::Image** slot : {&image->imageAnimated, &image->imageFullscreen}) {
            auto* object = engine::SceneObject::Create("Picture", image->GetSceneObject()->GetTransform());
            object->AddComponent<engine::RectTransform>();
            *slot = object->AddComponent<engine::Image>();
        }
        return image;
    }
    // Alpha of `image` after stepping to `seconds` since the picture was shown (frames of 0.1 s).
    void StepTo(double seconds) {
        // The margin of half a frame absorbs rounding in the repeated sum of 0.1. For 0.5 seconds
        // it takes five frames: at 0.4 the sum 0.45 is still below, at 0.5 the sum 0.55 is not.
        while (elapsed + 0.05 < seconds) {
            runtime->Step(0.1f);
            elapsed += 0.1;
        }
    }
    double elapsed = 0.0;
};

}  // namespace

// The samples fall on the start, the middle of each fade and the stay between them.
TEST_F(SplashScreenImageTest, FullScreenPictureFadesInStaysAndFadesOut) {
    SplashScreenImage* image = MakeImage(false);
    int done = 0;
    image->ShowSplash([&done] { ++done; });
    EXPECT_TRUE(image->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(image->imageFullscreen->IsEnabled());
    EXPECT_FALSE(image->imageAnimated->IsEnabled());
    const std::pair<double, float> alphas[] = {
        {0.0, 0.0f}, {0.5, 0.5f}, {1.0, 1.0f}, {2.5, 1.0f}, {3.5, 0.5f}};
    for (auto [at, alpha] : alphas) {
        StepTo(at);
        // In a fade of one second, a frame of 0.1 seconds moves alpha by 0.1, so the tolerance
        // allows being one frame off.
        EXPECT_NEAR(image->imageFullscreen->color.a, alpha, 0.11f) << "at " << at;
    }
    // At 3.5 seconds the fade out is half done, so the callback must not have come yet.
    EXPECT_EQ(done, 0);
    StepTo(4.2);
    EXPECT_EQ(image->imageFullscreen->color.a, 0.0f);
    EXPECT_EQ(done, 1);
}

// Growth and fade in share the first second. Halfway, the width is 100 + 0.5 * 200 = 200 and alpha
// is 0.5.
TEST_F(SplashScreenImageTest, AnimatedPictureGrowsThenHidesItselfAfterTheCallbackTimes) {
    SplashScreenImage* image = MakeImage(true);
    int done = 0;
    image->ShowSplash([&done] { ++done; });
    EXPECT_EQ(image->imageAnimated->rectTransform()->sizeDelta, (glm::vec2{100.0f, 50.0f}));
    StepTo(0.5);
    // One frame changes the width by 20, so 25 again allows for a single frame.
    EXPECT_NEAR(image->imageAnimated->rectTransform()->sizeDelta.x, 200.0f, 25.0f);
    EXPECT_NEAR(image->imageAnimated->color.a, 0.5f, 0.11f) << "the fade runs beside the growth";
    StepTo(1.5);
    // Compared exactly: once the growth is over, the size must be the end size itself and not a
    // value close to it.
    EXPECT_EQ(image->imageAnimated->rectTransform()->sizeDelta, (glm::vec2{300.0f, 150.0f}));
    // Half a second past the four of the timeline leaves time for the callback and for the picture
    // to switch its own object off.
    StepTo(4.5);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(image->imageAnimated->GetSceneObject()->ActiveSelf());
}

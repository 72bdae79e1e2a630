/*
 * Checks how a shaker moves with the total progress of an open gesture popup, and which speed it
 * uses. Each case puts a shaker at rest, opens a one-gesture game and hands progress values to the
 * popup directly instead of dragging. The popup is then finished and the shaker destroyed, so the
 * next case starts without either.
 */
#include <gtest/gtest.h>

#include "GestureTestSupport.h"
#include "engine/Resources.h"
#include "minigames/gestures/Shaker.h"
#include "minigames/gestures/SimpleGame.h"
#include "minigames/gestures/SimpleGameRunner.h"

using namespace gesturetest;

namespace {

class ShakerTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        SetUpGestures(*runtime);
        game = static_cast<SimpleGame*>(
            runtime->GetResources().Add("Games/Shake", std::make_unique<SimpleGame>()));
    }
    // A shaker resting at (0, 5, 0) with its given speed, after its first frame.
    Shaker* MakeShaker(float speed) {
        engine::SceneObject* object = engine::SceneObject::Create("Bottle");
        object->GetTransform()->localPosition = {0, 5, 0};
        auto* shaker = object->AddComponent<Shaker>();
        shaker->shakeSpeed = speed;
        runtime->StepFrames(1, kFrame);
        return shaker;
    }
    BaseGesture* Open(int repeatCount) {
        game->gesturesParameters = {
            Gesture(repeatCount > 1 ? GestureType::LoopSwipe : GestureType::SingleSwipe, repeatCount)};
        // Play opens the first popup at once, so the search below needs no frame in between.
        game->Play(&provider);
        return runtime->FindObjectOfType<BaseGesture>();
    }

    SimpleGame* game = nullptr;
    RecordingProvider provider;
};

TEST_F(ShakerTest, TheSpeedComesFromTheFirstGestureUnlessSet) {
    struct Case {
        int repeatCount;
        float setSpeed;
        float speed;
        float heightAtAQuarter;  // above the rest position, amplitude 3
    };
    // The heights fit 5 + 3 * sin(pi * speed * progress): at progress 0.25, speed 2 gives sin(pi /
    // 2) = 1 and a rise of 3, speed 1 gives sin(pi / 4) and a rise of 2.1213. The third case has
    // the repeat count of the first, but its preset speed of 1 wins over the 2 it would get.
    for (Case c :
         {Case{3, 0.0f, 2.0f, 3.0f}, Case{1, 0.0f, 1.0f, 2.1213203f}, Case{3, 1.0f, 1.0f, 2.1213203f}}) {
        Shaker* shaker = MakeShaker(c.setSpeed);
        BaseGesture* popup = Open(c.repeatCount);
        ASSERT_NE(popup, nullptr);
        popup->TotalProgress(0.25f);
        EXPECT_FLOAT_EQ(shaker->shakeSpeed, c.speed) << c.repeatCount;
        EXPECT_NEAR(shaker->GetTransform()->localPosition.y, 5.0f + c.heightAtAQuarter, 1e-4)
            << c.repeatCount;
        popup->TotalProgress(0.5f);
        EXPECT_FLOAT_EQ(shaker->shakeSpeed, c.speed) << "kept";
        if (c.speed == 2.0f) {
            popup->TotalProgress(1.0f);
            EXPECT_NEAR(shaker->GetTransform()->localPosition.y, 5.0f, 1e-4)
                << "back at rest after one cycle";
        }
        popup->CheatFinish();
        runtime->StepFrames(1, kFrame);
        engine::DestroyImmediate(shaker->GetSceneObject());
    }
}

}  // namespace

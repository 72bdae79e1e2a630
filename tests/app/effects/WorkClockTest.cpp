#include <gtest/gtest.h>

#include <cmath>

#include "GameTestFixture.h"
#include "app/effects/WorkClock_Gameplay.h"
#include "app/effects/WorkGauge.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "level/clock/LevelClock.h"

namespace {

class WorkClockTest : public GameTestFixture {};

// The clock's hand angle, 0..360 (a turn of -180 reads 180).
float HandAngle(engine::SceneObject* hand) {
    return std::fmod(hand->GetTransform()->GetEulerAngles().z + 720.0f, 360.0f);
}

// A clock from 5000 to 7000 ms shows half a ring and the hand half way round at 6000, and is gone at 7000;
// the customer's clock takes its balloon canvas with it; a clock already past its end goes at its first
// frame.
TEST_F(WorkClockTest, ClocksFollowTheLevelClockAndGoAtTheirEnd) {
    engine::SceneObject* canvas = engine::SceneObject::Create("Guest_ClockCanvas");
    engine::SceneObject* uiObject = engine::SceneObject::Create("Clock", canvas->GetTransform());
    auto* ui = uiObject->AddComponent<WorkClock_UI>();
    engine::SceneObject* stationObject = engine::SceneObject::Create("StationClock");
    auto* station = stationObject->AddComponent<WorkClock_Gameplay>();
    engine::SceneObject* lateObject = engine::SceneObject::Create("LateClock");
    auto* lateClock = lateObject->AddComponent<WorkClock_Gameplay>();
    lateClock->StartTime = 1000;
    lateClock->EndTime = 2000;
    auto* ring =
        engine::SceneObject::Create("Ring", stationObject->GetTransform())->AddComponent<engine::Image>();
    engine::SceneObject* hand = engine::SceneObject::Create("Hand", stationObject->GetTransform());
    station->filledImage = ring;
    station->clockPointer = hand;
    station->StartTime = ui->StartTime = 5000;
    station->EndTime = ui->EndTime = 7000;

    // Weak references: the clocks destroy their objects.
    const engine::Ref<engine::SceneObject> late(lateObject), stationRef(stationObject), balloon(canvas);
    LevelClock::levelTime(6000);
    runtime->StepFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(ring->fillAmount(), 0.5f);
    EXPECT_NEAR(HandAngle(hand), 180.0f, 1e-3f);
    EXPECT_FALSE(late);
    EXPECT_TRUE(stationRef);
    LevelClock::levelTime(6500);
    runtime->StepFrames(1, 0.1f);
    EXPECT_NEAR(HandAngle(hand), 90.0f, 1e-3f) << "clockwise: -270 degrees";
    LevelClock::levelTime(7000);
    runtime->StepFrames(1, 0.1f);
    EXPECT_FALSE(stationRef);
    EXPECT_FALSE(balloon) << "the balloon canvas goes with the customer's clock";
}

// A gauge fades in over fadingTime; Hide fades it out and switches it off after, Hide(true) at once.
TEST_F(WorkClockTest, GaugeFadesInAndOut) {
    engine::SceneObject* object = engine::SceneObject::Create("Gauge");
    auto* gauge = object->AddComponent<WorkGauge>();
    gauge->canvasGroup = object->AddComponent<engine::CanvasGroup>();
    gauge->Show();
    runtime->StepFrames(5, 0.1f);
    EXPECT_NEAR(gauge->canvasGroup->alpha, 0.5f, 1e-4f);
    runtime->StepFrames(6, 0.1f);
    EXPECT_FLOAT_EQ(gauge->canvasGroup->alpha, 1.0f);
    gauge->Hide(false);
    runtime->StepFrames(5, 0.1f);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_NEAR(gauge->canvasGroup->alpha, 0.5f, 1e-4f);
    runtime->StepFrames(6, 0.1f);
    EXPECT_FALSE(object->ActiveSelf());
    gauge->Show();
    gauge->Hide(true);
    EXPECT_FALSE(object->ActiveSelf());
}

}  // namespace

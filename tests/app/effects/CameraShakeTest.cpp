#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <memory>

#include "GameTestFixture.h"
#include "app/effects/CameraShaker.h"
#include "app/effects/ShakeParameters.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

namespace {

// A shake whose curves hold 1 over the pass, with fixed amplitudes, so an offset is the amplitude.
std::unique_ptr<KTN::ShakeParameters> Flat(int duration, float horizontal, float vertical,
                                           int delayBeforeRepeat = 0) {
    auto made = std::make_unique<KTN::ShakeParameters>();
    KTN::ShakeParameters& shake = *made;
    shake.SetName("Flat");
    shake.duration = duration;
    shake.horizontalMove = engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 1.0f}});
    shake.verticalMove = engine::AnimationCurve({{0.0f, 1.0f}, {1.0f, 1.0f}});
    shake.horizontalRange = {horizontal, horizontal};
    shake.verticalRange = {vertical, vertical};
    shake.delayBeforeRepeat = delayBeforeRepeat;
    return made;
}

class CameraShakeTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        camera = engine::SceneObject::Create("Rig");
        camera->GetTransform()->SetPosition(base);
    }
    glm::vec3 Offset() const { return camera->GetTransform()->GetPosition() - base; }
    engine::SceneObject* camera = nullptr;
    const glm::vec3 base{5.0f, 4.0f, -10.0f};
};

// Overlapping shakes add their offsets in the same frame; the object is back at its base only when the
// longer one ends, and the shaker is off then. A pass of 1000 ms lasts one game second.
TEST_F(CameraShakeTest, OverlappingShakesAddUpAndTheBaseReturnsWhenTheLastEnds) {
    auto* shaker = camera->AddComponent<MorvaneCineCameraShaker>();
    EXPECT_FALSE(shaker->IsEnabled()) << "off at rest";
    auto longShake = Flat(1000, 1.0f, 0.5f), shortShake = Flat(500, 2.0f, 0.0f);
    shaker->StartShake(longShake.get());
    shaker->StartShake(shortShake.get());
    EXPECT_EQ(shaker->shakeCount(), 2);
    EXPECT_TRUE(shaker->IsEnabled());
    runtime->StepFrames(1, 0.1f);
    EXPECT_FLOAT_EQ(Offset().x, 3.0f);
    EXPECT_FLOAT_EQ(Offset().y, 0.5f);
    runtime->StepFrames(5, 0.1f);  // 0.6 s: the short one is over
    EXPECT_EQ(shaker->shakeCount(), 1);
    EXPECT_FLOAT_EQ(Offset().x, 1.0f);
    runtime->StepFrames(3, 0.1f);  // 0.9 s
    EXPECT_FLOAT_EQ(Offset().x, 1.0f);
    runtime->StepFrames(2, 0.1f);  // 1.1 s
    EXPECT_EQ(shaker->shakeCount(), 0);
    EXPECT_FALSE(shaker->IsEnabled());
    EXPECT_EQ(camera->GetTransform()->GetPosition(), base);
    EXPECT_FALSE(shaker->baseShakePosition.has_value()) << "the next shake captures a new base";
}

// A repeating shake pauses at its base between passes with the same amplitudes, until cameraStopShake; a
// cameraShake without parameters uses defaultShake.
TEST_F(CameraShakeTest, RepeatingShakePausesAtTheBaseUntilStopped) {
    auto* shaker = camera->AddComponent<MorvaneCineCameraShaker>();
    auto repeating = Flat(1000, 0.25f, 0.0f, 500);
    shaker->defaultShake = repeating.get();
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.cameraShake.Invoke(nullptr);
    runtime->StepFrames(5, 0.1f);
    EXPECT_FLOAT_EQ(Offset().x, 0.25f);
    runtime->StepFrames(7, 0.1f);  // 1.2 s: in the pause
    EXPECT_FLOAT_EQ(Offset().x, 0.0f);
    EXPECT_EQ(shaker->shakeCount(), 1);
    runtime->StepFrames(5, 0.1f);  // 1.7 s: the second pass
    EXPECT_FLOAT_EQ(Offset().x, 0.25f);
    events.cameraStopShake.Invoke();
    EXPECT_EQ(camera->GetTransform()->GetPosition(), base);
    EXPECT_EQ(shaker->shakeCount(), 0);
    runtime->StepFrames(30, 0.1f);
    EXPECT_EQ(camera->GetTransform()->GetPosition(), base) << "no pass runs after the stop";
}

// A pass of no length is refused with one line naming the asset and ends at once.
TEST_F(CameraShakeTest, ShakeOfNoDurationEndsAtOnce) {
    auto* shaker = camera->AddComponent<MorvaneCineCameraShaker>();
    for (int duration : {0, -50}) {
        auto broken = Flat(duration, 1.0f, 1.0f);
        engine::LogCapture log;
        shaker->StartShake(broken.get());
        runtime->StepFrames(2, 0.1f);
        EXPECT_EQ(log.Count(engine::LogType::Error, "'Flat'"), 1) << duration;
        EXPECT_EQ(shaker->shakeCount(), 0);
        EXPECT_EQ(camera->GetTransform()->GetPosition(), base);
    }
}

// The 3D shaker turns its object and leaves the position; Stop puts the rotation back.
TEST_F(CameraShakeTest, ThreeDimensionalShakerTurnsAndRestoresTheRotation) {
    camera->GetTransform()->SetEulerAngles({10.0f, 0.0f, 0.0f});
    auto* shaker = camera->AddComponent<Morvane3DCameraShaker>();
    auto turn = Flat(1000, 0.0f, 4.0f);
    shaker->StartShake(turn.get());
    runtime->StepFrames(2, 0.1f);
    EXPECT_NEAR(camera->GetTransform()->GetEulerAngles().y, 4.0f, 1e-3f);
    EXPECT_NEAR(camera->GetTransform()->GetEulerAngles().x, 10.0f, 1e-3f);
    EXPECT_EQ(camera->GetTransform()->GetPosition(), base);
    shaker->Stop();
    EXPECT_NEAR(camera->GetTransform()->GetEulerAngles().y, 0.0f, 1e-3f);
    EXPECT_NEAR(camera->GetTransform()->GetEulerAngles().x, 10.0f, 1e-3f);
}

}  // namespace

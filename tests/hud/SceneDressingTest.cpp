/*
 * Runs scene components for a few frames and checks the state they leave on a transform, an
 * animator or a sprite. Each test builds its objects in code, steps the runtime by a known frame
 * length and reads the result back. Changes to positions or fields take effect on the components
 * only through those steps, so every expected number follows from the frame length and the number
 * of frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "hud/SceneDressing.h"
#include "level/LevelTestFixture.h"

namespace {

// Seconds a frame. At 100 degrees a second this makes 5 degrees a frame.
constexpr float kFrame = 0.05f;

class SceneDressingTest : public GameTestFixture {};

TEST_F(SceneDressingTest, RotateTurnsAHundredDegreesASecondFromItsFirstFrameAngles) {
    engine::SceneObject* fan = engine::SceneObject::Create("Fan");
    fan->GetTransform()->SetEulerAngles({0.0f, 30.0f, 0.0f});
    fan->AddComponent<Rotate>();
    runtime->StepFrames(1, kFrame);  // the first frame takes the angles and turns once
    // 30 + 100 * 0.05 = 35 after the first frame; the four frames below add 4 * 5 = 20 and end at
    // 55.
    const float start = 30.0f + 100.0f * kFrame;
    EXPECT_NEAR(fan->GetComponent<Rotate>()->angle.y, start, 1e-3f);
    runtime->StepFrames(4, kFrame);
    EXPECT_NEAR(fan->GetComponent<Rotate>()->angle.y, start + 20.0f, 1e-3f);
    EXPECT_NEAR(fan->GetTransform()->GetEulerAngles().y, start + 20.0f, 1e-2f);
}

TEST_F(SceneDressingTest, SimpleFollowOnOneAxisTakesOnlyThatCoordinateOfTheAnchor) {
    engine::SceneObject* anchor = engine::SceneObject::Create("Lift");
    anchor->GetTransform()->localPosition = {5, 7, 9};
    struct Case {
        SimpleFollow::AxisFollow axis;
        glm::vec3 expected;
    };
    // The offset is added on locked axes too. With Y followed, x is the locked 1 plus the offset 1
    // = 2, y is the anchor's 7 and z the locked -3. With X followed, x is the anchor's 5 plus 1 =
    // 6.
    const Case cases[] = {{SimpleFollow::AxisFollow::All, {6, 7, 9}},
                          {SimpleFollow::AxisFollow::X, {6, -2, -3}},
                          {SimpleFollow::AxisFollow::Y, {2, 7, -3}},
                          {SimpleFollow::AxisFollow::Z, {2, -2, 9}}};
    for (const Case& c : cases) {
        auto* follow = engine::SceneObject::Create("Cabin")->AddComponent<SimpleFollow>();
        follow->anchor = anchor->GetTransform();
        follow->axisFollow = c.axis;
        follow->offset = {1, 0, 0};
        follow->localPosOnLockedAxis = {1, -2, -3};
        runtime->StepFrames(1, kFrame);
        const glm::vec3 at = follow->GetTransform()->GetPosition();
        EXPECT_NEAR(glm::distance(at, c.expected), 0.0f, 1e-4f) << static_cast<int>(c.axis);
    }
    auto* lost = engine::SceneObject::Create("Lost")->AddComponent<SimpleFollow>();
    lost->GetTransform()->localPosition = {3, 3, 3};
    runtime->StepFrames(1, kFrame);
    EXPECT_EQ(lost->GetTransform()->GetPosition(), glm::vec3(3, 3, 3)) << "no anchor, no move";
}

TEST_F(SceneDressingTest, ADoorStaysOpenUntilTheLastColliderLeavesItsTrigger) {
    auto controller = std::make_unique<engine::AnimatorController>();
    // The test reads the door's state from this parameter alone, so one state without transitions
    // is enough.
    controller->parameters.push_back({"Open", engine::AnimatorControllerParameterType::Bool});
    engine::AnimatorControllerLayer layer;
    layer.defaultState = "Idle";
    engine::AnimatorState idle;
    idle.name = "Idle";
    layer.states.push_back(idle);
    controller->layers.push_back(layer);
    engine::SceneObject* doorObject = engine::SceneObject::Create("Door");
    auto* animator = doorObject->AddComponent<engine::Animator>();
    // The resources take over the controller; the pointer they return is cast back to the type the
    // animator needs.
    animator->runtimeAnimatorController = static_cast<engine::AnimatorController*>(
        runtime->GetResources().Add("Animation/Door", std::move(controller)));
    doorObject->AddComponent<engine::BoxCollider>()->size = {2, 2, 2};
    auto* door = doorObject->AddComponent<DoorsAnimator>();
    door->animator = animator;
    engine::Transform* first = engine::SceneObject::Create("Guest")->GetTransform();
    first->GetSceneObject()->AddComponent<engine::BoxCollider>();
    first->localPosition = {10, 0, 0};
    engine::Transform* second = engine::SceneObject::Create("Porter")->GetTransform();
    second->GetSceneObject()->AddComponent<engine::BoxCollider>();
    second->localPosition = {-10, 0, 0};
    // Frames as long as the physics step, so that the trigger's enters and exits keep pace with
    // the frames.
    const float step = engine::Time::FixedStep();
    runtime->StepFrames(1, step);
    // The trigger is 2 wide and spans -1 to 1 on x, so both colliders are now inside; at 10 and
    // -10 they were well outside.
    first->localPosition = {0.5f, 0, 0};
    second->localPosition = {-0.5f, 0, 0};
    runtime->StepFrames(2, step);
    EXPECT_TRUE(animator->GetBool("Open"));
    // A door that closed on the first exit, without regard to who is left, would fail the check
    // below.
    first->localPosition = {10, 0, 0};
    runtime->StepFrames(2, step);
    EXPECT_TRUE(animator->GetBool("Open")) << "one is still inside";
    second->localPosition = {-10, 0, 0};
    runtime->StepFrames(2, step);
    EXPECT_FALSE(animator->GetBool("Open"));
    EXPECT_TRUE(door->colliders.empty());
}

TEST_F(SceneDressingTest, ATvWhoseStepsWouldLastNoTimeFlickersOneStepAFrameWithOneWarning) {
    engine::LogCapture capture;
    engine::SceneObject* tv = engine::SceneObject::Create("TV");
    auto* sprite = tv->AddComponent<engine::SpriteRenderer>();
    auto* flicker = tv->AddComponent<TVEnvironmentAlpha>();
    // Switched off while the ranges are set, so that enabling it finds the test's values in place.
    flicker->SetEnabled(false);
    // No duration in the range -1 to 0 is positive, so a loop that runs steps until the frame's
    // time is used up would never get there.
    flicker->tvSpeed = {-1.0f, 0.0f};
    flicker->alphaValue = {0.2f, 0.8f};
    flicker->SetEnabled(true);
    runtime->StepFrames(10, kFrame);  // would loop for ever within the first frame
    // One warning for ten frames, not one for each. The alpha is checked against its range, not
    // against an exact value.
    EXPECT_EQ(capture.Count(engine::LogType::Warning, "TVEnvironmentAlpha on 'TV'"), 1);
    EXPECT_GE(sprite->color.a, 0.2f);
    EXPECT_LE(sprite->color.a, 0.8f);
}

}  // namespace

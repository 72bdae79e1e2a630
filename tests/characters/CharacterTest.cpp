/*
 * Tests a character frame by frame on a small hand-built hierarchy: feeding the animator, turning
 * toward a target, placing and replacing balloons, and reacting to game events. The per-frame work
 * depends on a LevelScheduler, so tests that step frames for it call MakeScheduler first, while
 * others call the character's methods or invoke events directly. The fixture counts ticks and
 * animation feeds through listeners, which shows whether a frame let the character act. Balloons
 * are moved by way of their parent canvas, so positions are read from there.
 */
#include <gtest/gtest.h>

#include <functional>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>
#include <memory>

#include "GameTestFixture.h"
#include "app/ui/Balloon.h"
#include "characters/Character.h"
#include "characters/PlaneProj.h"
#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/LevelScheduler.h"
#include "minigames/core/MiniGame.h"
#include "stations/Product.h"
#include "stations/ServiceBalloon.h"
#include "story/dialogues/BalloonManager.h"
#include "story/dialogues/DialogBalloon.h"

namespace {

using Kind = engine::AnimatorControllerParameterType;
// Twenty milliseconds a frame. The expected turning angles below are worked out from this value
// and change with it.
constexpr float kFrame = 0.02f;

// A balloon that records how it was asked to close.
class RecordingBalloon : public Balloon {
public:
    // The base Close is not called, so a closed balloon just notes the request and can be attached
    // again later in the same test.
    void Close(bool isForced) override { closes.push_back(isForced); }
    std::vector<bool> closes;
};

// A character template with hands, a turning body holding the animator, and a balloon anchor above
// the head; the animator controller has "run" and "luggageRun".
class CharacterFixture : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        auto made = std::make_unique<engine::AnimatorController>();
        made->parameters = {{"run", Kind::Bool, 0.0f, 0, false}, {"luggageRun", Kind::Bool, 0.0f, 0, false}};
        // Ownership passes to the resources here and leaves the local pointer empty, so the
        // fixture keeps the raw pointer that Add returns.
        controller = static_cast<engine::AnimatorController*>(
            runtime->GetResources().Add("Animation/Guest", std::move(made)));

        root = engine::SceneObject::Create("Guest");
        // The character turns this child and not the root. The hands and the chin hang below it
        // and swing along, while the balloon anchor sits on the root and keeps its place.
        body = engine::SceneObject::Create("Body", root->GetTransform());
        auto* skeleton = engine::SceneObject::Create("Skeleton", body->GetTransform());
        auto* rightHand = engine::SceneObject::Create("RightHand", skeleton->GetTransform());
        auto* leftHand = engine::SceneObject::Create("LeftHand", skeleton->GetTransform());
        auto* anchor = engine::SceneObject::Create("BalloonAnchor", root->GetTransform());
        anchor->GetTransform()->localPosition = {0.0f, 2.0f, 0.0f};
        auto* chin = engine::SceneObject::Create("Chin", skeleton->GetTransform());
        chin->GetTransform()->localPosition = {0.5f, 1.5f, 0.0f};

        animator = body->AddComponent<engine::Animator>();
        animator->runtimeAnimatorController = controller;
        character = root->AddComponent<Character>();
        character->characterAnimator = animator;
        character->characterTransform = body->GetTransform();
        character->rightHand = rightHand->GetTransform();
        character->leftHand = leftHand->GetTransform();
        character->balloonAnchor = anchor->GetTransform();
        // Has to follow the animator assignment, because it works out hasRun from the animator's
        // parameters. Tests that swap the animator or its parameters call it again.
        character->CheckAvailableAnimatorProperties();
        character->onTick = KTN::Listener::Of([this] { ++ticks; });
        character->onUpdateAnimationParameters.push_back(KTN::Listener::Of([this] { ++feeds; }));
    }
    LevelScheduler* MakeScheduler() {
        return engine::SceneObject::Create("Scheduler")->AddComponent<LevelScheduler>();
    }
    // A balloon on its own canvas, attached to the character.
    template <class B = RecordingBalloon>
    B* AttachBalloon() {
        // The balloon is a child of the canvas, so moving the canvas carries the balloon with it.
        auto* canvasObject = engine::SceneObject::Create("Canvas");
        auto* balloon =
            engine::SceneObject::Create("Balloon", canvasObject->GetTransform())->AddComponent<B>();
        balloon->parentCanvas = canvasObject->AddComponent<engine::Canvas>();
        // Writes the field directly, because SetBalloon would close the balloon attached before
        // and add an entry to its record.
        character->_balloon = balloon;
        return balloon;
    }
    // glm takes this angle from an arcsine, so it stays within -90 to 90 degrees. That is enough
    // for the small steps measured here; the larger turns are checked through the forward vector.
    float BodyYaw() const { return glm::degrees(glm::eulerAngles(body->GetTransform()->GetRotation()).y); }

    engine::AnimatorController* controller = nullptr;
    engine::SceneObject* root = nullptr;
    engine::SceneObject* body = nullptr;
    engine::Animator* animator = nullptr;
    Character* character = nullptr;
    int ticks = 0;
    int feeds = 0;
};

TEST_F(CharacterFixture, WithoutASchedulerItIsInert) {
    character->run(true);
    character->lookAtTarget = {5.0f, 3.0f, 0.0f};
    runtime->StepFrames(2, kFrame);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(feeds, 0);
    EXPECT_FALSE(animator->GetBool("run"));
    // Even the step that pulls the target to the body's height did not run.
    EXPECT_EQ(character->lookAtTarget.y, 3.0f);
    EXPECT_EQ(body->GetTransform()->GetRotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
}

TEST_F(CharacterFixture, InALevelItFeedsTheAnimatorAndTicksEveryFrame) {
    MakeScheduler();
    character->run(true);
    runtime->StepFrames(3, kFrame);
    EXPECT_TRUE(animator->GetBool("run"));
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(feeds, 3);

    // Without a "run" parameter the flag is not written; the feeders still run.
    controller->parameters = {{"luggageRun", Kind::Bool, 0.0f, 0, false}};
    controller->Changed();
    // hasRun holds the answer of the last check, so the check is repeated once the controller has
    // its new parameters.
    character->CheckAvailableAnimatorProperties();
    EXPECT_FALSE(character->hasRun);
    runtime->StepFrames(1, kFrame);
    // Three frames before and one now: the missing parameter stops the flag and not the feeders.
    EXPECT_EQ(feeds, 4);
}

TEST_F(CharacterFixture, WithoutAnAnimatorItLogsItsPathEveryFrameAndDoesNotAct) {
    MakeScheduler();
    character->characterAnimator = nullptr;
    // The check must cope with a missing animator and then report no run parameter.
    character->CheckAvailableAnimatorProperties();
    EXPECT_FALSE(character->hasRun);
    engine::LogCapture capture;
    runtime->StepFrames(2, kFrame);
    // One message for each of the two frames. The text carries the object's name and its path in
    // the hierarchy.
    EXPECT_EQ(capture.Count(engine::LogType::Log, "Guest has no animator /Guest"), 2);
    EXPECT_EQ(ticks, 0);
}

TEST_F(CharacterFixture, DuringAMinigameOnlyCharactersThatAnimateInMinigamesAct) {
    LevelScheduler* scheduler = MakeScheduler();
    MiniGame game;
    // The scheduler gets a pointer to a local object, so it is set back to null before the test
    // ends and the game goes away.
    scheduler->_isInMinigame = &game;
    runtime->StepFrames(2, kFrame);
    EXPECT_FALSE(animator->IsEnabled());
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(feeds, 0);

    // The setting is picked up on the next frame, which turns the animator back on while the
    // minigame is still set.
    character->AnimateInMinigames(true);
    runtime->StepFrames(1, kFrame);
    EXPECT_TRUE(animator->IsEnabled());
    EXPECT_EQ(ticks, 1);

    character->AnimateInMinigames(false);
    runtime->StepFrames(1, kFrame);
    EXPECT_FALSE(animator->IsEnabled());
    scheduler->_isInMinigame = nullptr;
    runtime->StepFrames(1, kFrame);
    EXPECT_TRUE(animator->IsEnabled());
    // One tick came from the frame with minigame animation allowed and one from the frame after
    // the minigame ended; the blocked frames added none.
    EXPECT_EQ(ticks, 2);
}

TEST_F(CharacterFixture, TurnsTowardTheTargetAtItsSpeedKeepingTheTargetAtItsHeight) {
    LevelScheduler* scheduler = MakeScheduler();
    // Half a unit up, so that a target pulled to the body's height is recognised by y = 0.5.
    body->GetTransform()->localPosition = {0.0f, 0.5f, 0.0f};
    character->rotateSpeed = 450.0f;  // 9 degrees a frame
    struct Case {
        const char* name;
        glm::vec3 target;
        bool cinematic;
        float yaw;
    };
    // The target's height is 7, yet the first case counts as close: the distance is taken after
    // levelling, which leaves 0.099. The other targets lie at 90 degrees, so one frame turns 450 *
    // 0.02 = 9 degrees, or 4.5 at half speed.
    const Case cases[] = {
        {"close target (under 0.1 away) is ignored", {0.099f, 7.0f, 0.0f}, false, 0.0f},
        {"far target turns by one step", {5.0f, 7.0f, 0.0f}, false, 9.0f},
        {"half the step during a cinematic", {5.0f, 7.0f, 0.0f}, true, 4.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case measures a single step from yaw 0, so the turn made by the case before is
        // undone.
        body->GetTransform()->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
        scheduler->_isPlayingCine = c.cinematic;
        character->lookAtTarget = c.target;
        runtime->StepFrames(1, kFrame);
        EXPECT_NEAR(BodyYaw(), c.yaw, 0.01f);
        EXPECT_EQ(character->lookAtTarget.y, 0.5f);
    }
    // The last case left the cinematic on, so the getter still gives half of 450.
    EXPECT_EQ(character->GetRotateSpeed(), 225.0f);

    // A step larger than the remaining angle lands exactly on the target direction.
    scheduler->_isPlayingCine = false;
    // Now 32 degrees a frame. The body stands at 4.5 degrees and has 175.5 left to the target
    // behind it: five frames cover 160, and the sixth needs just 15.5 and must not overshoot.
    character->rotateSpeed = 1600.0f;
    character->lookAtTarget = {0.0f, 0.0f, -3.0f};
    runtime->StepFrames(6, kFrame);
    EXPECT_NEAR(glm::dot(body->GetTransform()->Forward(), glm::vec3(0.0f, 0.0f, -1.0f)), 1.0f, 1e-5f);
}

// A turn that reached its target is not made again while nothing moves; any change it reads starts it again.
TEST_F(CharacterFixture, AFinishedTurnTurnsAgainWhenWhatItReadsChanges) {
    MakeScheduler();
    body->GetTransform()->localPosition = {0.0f, 0.5f, 0.0f};
    engine::Transform* turning = body->GetTransform();
    // Gives 1 when the body points straight at the target. It relies on the character having
    // levelled the target, since a difference in height would tilt the direction and lower the
    // result.
    auto facesTarget = [&] {
        glm::vec3 direction = character->lookAtTarget - turning->GetPosition();
        return glm::dot(turning->Forward(), glm::normalize(direction));
    };
    character->lookAtTarget = {0.0f, 0.0f, -3.0f};
    runtime->StepFrames(8, kFrame);
    ASSERT_NEAR(facesTarget(), 1.0f, 1e-5f);
    const glm::quat settled = turning->localRotation;
    runtime->StepFrames(2, kFrame);
    // Compared exactly and not within a tolerance, so even a rounding-sized change from a repeated
    // turn would fail.
    EXPECT_EQ(turning->localRotation, settled);

    struct Case {
        const char* name;
        std::function<void()> change;
    };
    // The cases build on each other: target and root stay where the previous case left them, and
    // every change starts from a finished turn.
    const Case cases[] = {
        {"the target moves",
         [&] {
             character->lookAtTarget = {3.0f, 0.0f, 0.0f};
         }},
        {"the target's height changes", [&] { character->lookAtTarget.y = 9.0f; }},
        {"the character's root turns",
         [&] { root->GetTransform()->localRotation = glm::angleAxis(1.0f, glm::vec3(0.0f, 1.0f, 0.0f)); }},
        {"the character's root moves",
         [&] {
             // The body goes along to (-2, 0.5, 1), so its direction to the target at (3, 0.5, 0)
             // becomes (5, 0, -1).
             root->GetTransform()->localPosition = {-2.0f, 0.0f, 1.0f};
         }},
        {"the body is turned by another hand",
         [&] { turning->localRotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.change();
        runtime->StepFrames(8, kFrame);
        EXPECT_NEAR(facesTarget(), 1.0f, 1e-5f);
        // The height case leaves the direction as it was, so this line is what proves that the new
        // height was noticed and corrected.
        EXPECT_EQ(character->lookAtTarget.y, turning->GetPosition().y);
    }
}

TEST_F(CharacterFixture, BalloonCanvasFollowsTheAnchorAtTheProjectionDepth) {
    MakeScheduler();
    PlaneProj* projection = nullptr;
    {
        engine::LogCapture cameraless;
        projection = engine::SceneObject::Create("Projection")->AddComponent<PlaneProj>();
    }
    projection->Depth = 8.0f;
    root->GetTransform()->localPosition = {1.0f, 0.0f, 4.0f};
    character->lookAtTarget = {1.0f, 0.0f, 4.0f};  // no turning, so the chin stays put
    Balloon* balloon = AttachBalloon();
    engine::Transform* canvas = balloon->parentCanvas->GetTransform();

    runtime->StepFrames(1, kFrame);
    // x and y come from the anchor, two units above the root. z is 0.1 minus the projection depth,
    // -7.9, whatever the character's own z of 4.
    EXPECT_EQ(canvas->GetPosition(), glm::vec3(1.0f, 2.0f, 0.1f - 8.0f));

    // A shift replaces the anchor; an override anchor found by name wins over both.
    character->BalloonShift = {-3.0f, 4.0f, 9.0f};
    runtime->StepFrames(1, kFrame);
    // The shift is a world position and not an offset from the anchor. Its z of 9 is ignored for
    // the canvas.
    EXPECT_EQ(canvas->GetPosition(), glm::vec3(-3.0f, 4.0f, 0.1f - 8.0f));
    character->OverrideBalloonAnchorPosition("Chin");
    // The chin's local (0.5, 1.5, 0) added to the root at (1, 0, 4); the full position keeps the
    // anchor's z, unlike the canvas.
    EXPECT_EQ(character->GetBalloonAnchorPosition(), glm::vec3(1.5f, 1.5f, 4.0f));
    runtime->StepFrames(1, kFrame);
    EXPECT_EQ(canvas->GetPosition(), glm::vec3(1.5f, 1.5f, 0.1f - 8.0f));

    engine::LogCapture capture;
    character->OverrideBalloonAnchorPosition("Nose");
    EXPECT_TRUE(
        capture.Contains("Could find override anchor named Nose. Using default balloon anchor instead"));
    // A failed lookup also drops the earlier "Chin" override. The next in rank is then the shift,
    // which is still set, and not the anchor transform.
    EXPECT_EQ(character->GetBalloonAnchorPosition(), glm::vec3(-3.0f, 4.0f, 9.0f));
}

TEST_F(CharacterFixture, UpdateBalloonPositionTakesItsDepthFromTheBalloonKind) {
    root->GetTransform()->localPosition = {1.0f, 0.0f, 4.0f};
    Balloon* balloon = AttachBalloon();
    engine::Transform* canvas = balloon->parentCanvas->GetTransform();
    // No projection is made in this test, so a depth of its own lets the canvas show whether its z
    // was kept.
    canvas->localPosition = {0.0f, 0.0f, -2.0f};
    character->UpdateBalloonPosition();
    EXPECT_EQ(canvas->GetPosition(), glm::vec3(1.0f, 2.0f, -2.0f));
    // This kind takes its depth from the anchor, 4 here, where the balloon before kept the canvas
    // at -2.
    balloon->zPosition = BalloonZPosition::overCharacter;
    character->UpdateBalloonPosition();
    EXPECT_EQ(canvas->GetPosition(), glm::vec3(1.0f, 2.0f, 4.0f));
}

TEST_F(CharacterFixture, SettingABalloonClosesTheOldOneWithoutForcing) {
    auto* first = AttachBalloon();
    character->SetBalloon(nullptr);
    EXPECT_EQ(first->closes, std::vector<bool>{false});
    EXPECT_FALSE(character->HasBalloon());

    auto* second = AttachBalloon();
    character->CloseBalloon(true);
    EXPECT_EQ(second->closes, std::vector<bool>{true});
    EXPECT_EQ(character->GetBalloon(), second);  // the reference stays until replaced
    character->SetBalloon(first);
    // CloseBalloon left the reference in place, so replacing the balloon asks it to close a second
    // time, now without force.
    EXPECT_EQ(second->closes, (std::vector<bool>{true, false}));
    EXPECT_EQ(character->GetBalloon(), first);
}

TEST_F(CharacterFixture, ServiceBalloonShowsTheProductsInOrderAndOtherBalloonsAreReported) {
    // Made-up addresses that serve as identities. They are compared and must never be
    // dereferenced.
    engine::Sprite* sprites[2] = {reinterpret_cast<engine::Sprite*>(0x10),
                                  reinterpret_cast<engine::Sprite*>(0x20)};
    Product tea, cake;
    tea.sprite = sprites[0];
    cake.sprite = sprites[1];
    engine::LogCapture capture;
    AttachBalloon();
    // The attached balloon is not a ServiceBalloon, so the products cannot be shown and an error
    // naming the character is logged.
    character->UpdateServiceBalloonProducts({&cake, &tea});
    EXPECT_EQ(capture.Count(engine::LogType::Error, "Can't find service ballon on Guest"), 1);

    auto* service = AttachBalloon<ServiceBalloon>();
    character->UpdateServiceBalloonProducts({&cake, &tea});
    // Cake was passed first although tea was declared first: the order follows the argument.
    EXPECT_EQ(service->shownSprites, (std::vector<engine::Sprite*>{sprites[1], sprites[0]}));
}

TEST_F(CharacterFixture, ReactsToLevelAndCinematicEvents) {
    // No scheduler exists in this test, so these reactions come from the events themselves and not
    // from a frame.
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.freezeSceneOnOverlayDialog.Invoke(true);
    EXPECT_EQ(animator->speed, 0.0f);
    events.freezeSceneOnOverlayDialog.Invoke(false);
    EXPECT_EQ(animator->speed, 1.0f);

    auto* balloon = AttachBalloon();
    character->overrideMouthMovement = true;
    // A nonzero end time, so that the reset to 0 by the skipped cinematic can be seen.
    character->moveMouthEndTime = 500;
    events.cinematicSkipped.Invoke();
    EXPECT_FALSE(character->overrideMouthMovement);
    EXPECT_EQ(character->moveMouthEndTime, 0);
    EXPECT_EQ(balloon->closes, std::vector<bool>{false});

    // Comes last because it deactivates the whole character.
    events.onClearLevel.Invoke();
    EXPECT_FALSE(root->ActiveInHierarchy());
}

TEST_F(CharacterFixture, DialogBalloonAppearsAtTheNamedAnchorAfterClosingTheOldOne) {
    engine::SceneObject::Create("Balloons")->AddComponent<BalloonManager>();
    auto* balloonTemplate = engine::SceneObject::Create("DialogTemplate")->AddComponent<DialogBalloon>();
    balloonTemplate->dialogText = balloonTemplate->GetSceneObject()->AddComponent<engine::RichText>();
    root->GetTransform()->localPosition = {1.0f, 0.0f, 4.0f};
    auto* old = AttachBalloon();

    BalloonParameters::BalloonPointer left;
    left.name = "Left";
    DialogBalloon* dialog = character->CreateDialogBalloon(left, "Hello", "Chin", balloonTemplate);
    ASSERT_NE(dialog, nullptr);
    // The old balloon is closed without force, as when SetBalloon replaces one.
    EXPECT_EQ(old->closes, std::vector<bool>{false});
    EXPECT_EQ(character->GetBalloon(), dialog);
    EXPECT_EQ(dialog->GetText(), "Hello");
    ASSERT_NE(dialog->parentCanvas.Get(), nullptr);
    // A balloon canvas at the anchor's x and y, in front of the camera.
    EXPECT_EQ(glm::vec2(dialog->parentCanvas->GetTransform()->GetPosition()), glm::vec2(1.5f, 1.5f));

    // The next dialog without an anchor name goes back to the default anchor.
    DialogBalloon* next =
        character->CreateDialogBalloon(BalloonParameters::BalloonPointer{}, "Bye", "", balloonTemplate);
    ASSERT_NE(next, nullptr);
    // The root's x of 1 and the anchor's height of 2: an empty anchor name clears the "Chin"
    // override of the dialog before.
    EXPECT_EQ(glm::vec2(next->parentCanvas->GetTransform()->GetPosition()), glm::vec2(1.0f, 2.0f));
}

}  // namespace

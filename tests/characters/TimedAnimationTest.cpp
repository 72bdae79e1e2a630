/*
 * Checks how a timed animation is built from the shared default work and how TimedAnimationPlayer
 * plays, poses, stops and interpolates it on a guest. The tests start an animation through a
 * routine or a direct call, step frames by hand where time matters, then read the guest's clip
 * player, its per-clip states and its props. GameParameters is a shared instance, so the tests
 * that depend on the default work write its fields before using it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/data/GameParameters.h"
#include "app/data/TimedAnimation.h"
#include "characters/CustomersFixture.h"
#include "characters/GuestFixture.h"
#include "characters/SlerpAnim.h"
#include "characters/TimedAnimationPlayer.h"
#include "engine/Log.h"
#include "story/AnimationProp.h"

namespace {
using TimedAnimationTest = CustomersTest;
}  // namespace

// The default's values win where they are set; the constructor argument and fixed fallbacks fill
// the rest. With a default duration of 0 the given 1500 is used, while a default of 800 beats it.
// A blend of 0 becomes 0.3 and a speed of -1 becomes 1.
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
        // Two entries in the default make the later empty check meaningful: the props settings are
        // the part that is not carried over.
        parameters->defaultWork.propsSettings.resize(2);
        const TimedAnimation made(1500);
        EXPECT_EQ(made.duration, c.duration);
        EXPECT_FLOAT_EQ(made.blendLength, c.blend);
        EXPECT_FLOAT_EQ(made.speed, c.speed);
        EXPECT_TRUE(made.propsSettings.empty());
        EXPECT_TRUE(made.initialized);
        EXPECT_FALSE(TimedAnimationPlayer::HasClip(made));
    }
    EXPECT_FALSE(parameters->defaultWork.initialized) << "the default itself is left as it is";
}

class TimedAnimationPlay : public GuestTest {
protected:
    // Sets every field the player tests rely on, so a test only changes what it is about. The
    // const_cast is needed because the clip field is a pointer to a mutable clip.
    TimedAnimation Animation(const char* clip, int duration, float blend) {
        TimedAnimation animation;
        animation.clip = const_cast<engine::AnimationClip*>(Clip(clip));
        animation.duration = duration;
        animation.blendLength = blend;
        animation.speed = 1.0f;
        return animation;
    }
    // Gives null when the guest has no clip player yet, so callers assert on the result before
    // reading it if the player may be missing.
    engine::SimpleClipPlayer::State* State(const char* clip) {
        engine::SimpleClipPlayer* player = Player();
        return player ? player->GetState(clip) : nullptr;
    }
};

TEST_F(TimedAnimationPlay, NoPlayTimePlaysNothingAndEndsAtOnce) {
    // Play time is duration plus offset: 0 + 0 and 300 - 300 give 0, and 300 - 500 gives -200. No
    // frame is stepped, so the routine must end inside StartRoutine, before a clip player is even
    // created.
    for (const auto& [duration, offset] : {std::pair{0, 0}, {300, -300}, {300, -500}}) {
        SCOPED_TRACE(testing::Message() << duration << " " << offset);
        const TimedAnimation animation = Animation("Wave", duration, 0.3f);
        EXPECT_FALSE(guest->StartRoutine(TimedAnimationPlayer::PlayOn(animation, guest, offset)).IsRunning());
        EXPECT_EQ(Player(), nullptr);
    }
}

TEST_F(TimedAnimationPlay, WithoutAClipTheDefaultWorkPlaysAndWithoutOneAnywhereNothingDoes) {
    GameParameters* parameters = GameParameters::Instance();
    ASSERT_NE(parameters, nullptr);
    TimedAnimation animation = Animation("Wave", 500, 0.3f);
    // Without a clip the animation's own settings don't count either: the tray must never be
    // attached, although it is listed.
    animation.clip = nullptr;
    AnimationPropsSettings tray = Prop("Tray");
    tray.releasePropAtEnd = true;
    animation.propsSettings = {tray};

    TimedAnimationPlayer::StartPlayOn(animation, guest);
    TimedAnimationPlayer::SetAdvance(animation, guest, 0.5f);
    TimedAnimationPlayer::StopPlayOn(animation, guest);
    EXPECT_FALSE(guest->StartRoutine(TimedAnimationPlayer::PlayOn(animation, guest, 100)).IsRunning());
    int stopped = 0;
    EXPECT_FALSE(
        guest->StartRoutine(TimedAnimationPlayer::Stop(animation, guest, [&] { ++stopped; })).IsRunning());
    // The callback still runs exactly once when there was nothing to stop, so code waiting for it
    // can go on.
    EXPECT_EQ(stopped, 1);
    EXPECT_EQ(Player(), nullptr);
    EXPECT_FALSE(guest->HaveProp());

    // The default work stands in with its own clip and props (none here).
    parameters->defaultWork = Animation("Bow", 400, 0.3f);
    TimedAnimationPlayer::StartPlayOn(animation, guest);
    ASSERT_NE(State("Bow"), nullptr);
    EXPECT_TRUE(State("Bow")->enabled);
    EXPECT_FALSE(guest->HaveProp());
}

TEST_F(TimedAnimationPlay, PlayingLastsItsLevelTimeThenBlendsOutAndReleasesOnlyPropsAskedTo) {
    LevelScheduler* scheduler = RunLevelClock();
    TimedAnimation animation = Animation("Sit", 200, 0.1f);
    // Double speed changes how fast the clip runs, not how long it is played: the expected frame
    // count below has no halving in it.
    animation.speed = 2.0f;
    AnimationPropsSettings tray = Prop("Tray"), phone = Prop("Phone");
    tray.releasePropAtEnd = true;
    animation.propsSettings = {tray, phone};

    const engine::RoutineHandle play =
        guest->StartRoutine(TimedAnimationPlayer::PlayOn(animation, guest, 100));
    ASSERT_NE(State("Sit"), nullptr);
    EXPECT_TRUE(State("Sit")->enabled);
    EXPECT_EQ(State("Sit")->speed, 2.0f);
    EXPECT_EQ(guest->props->size(), 2u);

    // 300 level milliseconds (15 frames), 10 frames with the clock held, then the 0.1 s blend (5 frames).
    int frames = 0;
    // The limit of 100 frames makes a routine that never ends fail the count below instead of
    // hanging the test.
    while (play.IsRunning() && frames < 100) {
        // Set before the step so that it holds for that very frame. Frames 5 to 14 add no level
        // time, so the total is 15 + 10 + 5 = 30.
        scheduler->PausedInUi = frames >= 5 && frames < 15;
        runtime->StepFrames(1, kFrame);
        ++frames;
    }
    EXPECT_NEAR(frames, 30, 1);
    EXPECT_FALSE(Player()->IsEnabled());
    EXPECT_EQ(State("Sit")->weight, 0.0f);
    // Both props were attached, but only the tray asked to be released at the end, so the phone
    // stays with the guest.
    ASSERT_EQ(guest->props->size(), 1u);
    EXPECT_EQ(guest->props->back()->id, "Phone");
}

TEST_F(TimedAnimationPlay, ABlendOfZeroStopsAtOnceAndABlendGoesBackToTheAnimatorsClip) {
    AnimationPropsSettings tray = Prop("Tray");
    tray.releasePropAtEnd = true;
    TimedAnimation cut = Animation("Wave", 500, 0.0f);
    cut.propsSettings = {tray};

    TimedAnimationPlayer::StartPlayOn(cut, guest);
    int stopped = 0;
    EXPECT_FALSE(guest->StartRoutine(TimedAnimationPlayer::Stop(cut, guest, [&] { ++stopped; })).IsRunning());
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(Player()->IsEnabled());
    EXPECT_FALSE(guest->HaveProp());

    // The same cut through the direct call, which must leave the same result as the routine
    // without any frame being stepped.
    TimedAnimationPlayer::StartPlayOn(cut, guest);
    TimedAnimationPlayer::StopPlayOn(cut, guest);
    EXPECT_FALSE(Player()->IsEnabled());
    EXPECT_FALSE(guest->HaveProp());

    TimedAnimation blended = cut;
    blended.blendLength = 0.2f;
    TimedAnimationPlayer::StartPlayOn(blended, guest);
    TimedAnimationPlayer::StopPlayOn(blended, guest);
    // With a blend the player has to stay enabled after the stop, because it is still fading from
    // Wave to Idle.
    EXPECT_TRUE(Player()->IsEnabled());
    ASSERT_NE(State("Idle"), nullptr) << "the animator's current clip";
    // At 20 ms a frame the 0.2 s blend takes 10 frames; the eleventh leaves room for rounding.
    runtime->StepFrames(11, kFrame);
    EXPECT_EQ(State("Idle")->weight, 1.0f);
    EXPECT_FALSE(State("Wave")->enabled);
    EXPECT_FALSE(guest->HaveProp());
}

TEST_F(TimedAnimationPlay, SetAdvanceFreezesTheClipAndWarnsOnceAboutTimedProps) {
    TimedAnimation animation = Animation("Sit", 500, 0.3f);
    engine::LogCapture capture;
    TimedAnimationPlayer::SetAdvance(animation, guest, 0.25f);
    EXPECT_EQ(State("Sit")->speed, 0.0f);
    // The advance is a fraction of the clip, not seconds: 0.25 lands on 0.5 s and 0.5 on 1.0 s, so
    // the clip is 2 s long. Speed 0 keeps it there.
    EXPECT_FLOAT_EQ(State("Sit")->time, 0.5f);
    // One prop has a show time and the other a release time, yet a single warning is expected: it
    // is given per call, not per timed prop.
    AnimationPropsSettings shown = Prop("Tray"), released = Prop("Phone");
    shown.propShowTime = 100;
    released.propReleaseTime = 200;
    animation.propsSettings = {shown, released, Prop("Suitcase")};
    TimedAnimationPlayer::SetAdvance(animation, guest, 0.5f);
    EXPECT_FLOAT_EQ(State("Sit")->time, 1.0f);
    EXPECT_EQ(capture.Count(engine::LogType::Warning,
                            "Setting the time of an anim with prop with timing isn't recommended"),
              1);
}

TEST_F(TimedAnimationPlay, InterpolationMovesOnlyTheBonesTheClipChanges) {
    const TimedAnimation animation = Animation("Sit", 500, 0.3f);
    engine::Transform* skeleton = body->GetTransform()->Find("Skeleton");
    engine::Transform* head = skeleton->Find("Head");
    engine::Transform* rightHand = skeleton->Find("RightHand");
    engine::Transform* leftHand = skeleton->Find("LeftHand");
    // Copied before the pose is set up, as the expected turn is measured from this rotation.
    const glm::quat handStart = rightHand->localRotation;

    std::unique_ptr<TimedAnimation::IInterpolable> pose =
        TimedAnimationPlayer::CreateInterpolable(animation, guest);
    EXPECT_EQ(static_cast<TimedAnimation::SlerpAnim*>(pose.get())->infos.size(), 4u);
    TimedAnimationPlayer::SetupInterpolationTo(animation, pose.get(), 3.0f);  // past the end: the pose at 1 s
    EXPECT_FLOAT_EQ(head->localPosition.y, 1.6f) << "back at the start pose";
    // Moved only after the setup, so an interpolation that wrote to this bone would pull it back
    // and be noticed.
    leftHand->localPosition = {-1.0f, 0.0f, 0.0f};

    pose->Interpolate(0.5f);
    // Halfway between the start height 1.6 and the end height 1.1: 1.6 - 0.5 * 0.5 = 1.35.
    EXPECT_NEAR(head->localPosition.y, 1.35f, 1e-5f);
    pose->Interpolate(1.0f);
    EXPECT_NEAR(head->localPosition.y, 1.1f, 1e-5f);
    const glm::quat turned = glm::quat(glm::radians(glm::vec3(0.0f, 45.0f, 0.0f))) * handStart;
    // A quaternion and its negative are the same rotation, so the absolute dot product is compared
    // with 1.
    EXPECT_NEAR(std::abs(glm::dot(rightHand->localRotation, turned)), 1.0f, 1e-5f);
    EXPECT_EQ(leftHand->localPosition, glm::vec3(-1.0f, 0.0f, 0.0f)) << "an unchanged bone is left alone";
}

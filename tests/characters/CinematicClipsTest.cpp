/*
 * Plays short clip sequences on a guest, frame by frame, and checks which clip runs, for how long
 * and what stops it. A sequence is requested with ChangeCinematicAnimation, but its player appears
 * only at the end of that frame, so the tests step once before they read it. From then on two
 * routine handles on the guest tell the phase: one for the walk through the clips, one for the
 * loop on the last clip. Skip events and the static CinePlaying flag cut in from outside.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "characters/GuestFixture.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "story/cinematics/CineDirectorController.h"

namespace {

class CinematicClips : public GuestTest {
protected:
    // Steps frames until `done` holds (at most `limit` seconds); the seconds since `from`.
    double StepUntil(const std::function<bool()>& done, double from, double limit = 10.0) {
        while (!done() && engine::Time::TimeSinceStart() - from < limit) runtime->StepFrames(1, kFrame);
        // The time is checked once a frame, so the result can run up to one frame past the moment
        // `done` came true. When `done` never holds, about `limit` comes back and the caller's
        // comparison fails instead of the test hanging.
        return engine::Time::TimeSinceStart() - from;
    }
    engine::SimpleClipPlayer::State* State(const char* clip) {
        return guest->cineSimpleAnimation->GetState(clip);
    }
    // False both for a clip the player doesn't know and for one it has disabled. State goes
    // through the player, so a player must exist first.
    bool Playing(const char* clip) {
        engine::SimpleClipPlayer::State* state = State(clip);
        return state && state->enabled;
    }
};

TEST_F(CinematicClips, OneClipGoesStraightToTheLoopOnItOnItsOwnPlayer) {
    guest->ChangeCinematicAnimation({Clip("Wave")}, {});
    EXPECT_EQ(Player(), nullptr) << "the player comes at the end of the frame";
    runtime->StepFrames(1, kFrame);
    engine::SimpleClipPlayer* player = Player();
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(guest->cineSimpleAnimation.Get(), player);
    EXPECT_EQ(guest->cineAnimationOutput.Get(), player);
    EXPECT_TRUE(player->IsEnabled());
    EXPECT_EQ(guest->lastPauseClip, Clip("Wave"));
    EXPECT_FALSE(guest->cineAnimationRoutine.IsRunning());
    EXPECT_TRUE(guest->cineAnimationLoopOnLastRoutine.IsRunning());
    EXPECT_TRUE(Playing("Wave"));
    EXPECT_LT(State("Wave")->weight, 1.0f) << "it fades in";

    // The default option plays the clip once and leaves it on its last pose.
    const double start = engine::Time::TimeSinceStart();
    // Wave lasts 1 s. The tolerance is one 20 ms frame plus a little rounding.
    EXPECT_NEAR(StepUntil([&] { return !guest->cineAnimationLoopOnLastRoutine.IsRunning(); }, start), 1.0,
                0.021);
    EXPECT_TRUE(Playing("Wave"));
}

TEST_F(CinematicClips, ForceClipLengthReplacesTheClipLengthInMillisecondsAndHoldsTheLastLoop) {
    // Wave (1 s) then Bow (0.5 s); the only option serves Wave and, as the last entry, the loop on Bow.
    struct Case {
        const char* name;
        // The first number is how many rounds each clip gets, the second the forced length in
        // milliseconds, where 0 keeps the clip's own length.
        CineAnimClipInfo option;
        double bowStarts;  // seconds after the sequence starts
        double loopLasts;  // seconds of the loop on Bow
    };
    // With a forced length, Bow starts after rounds x forced length: 2 x 0.25 = 0.5 s. The loop
    // then lasts rounds x (Bow's 0.5 s + forced length): 1 x 0.75 = 0.75 s, 1 x 2.0 = 2.0 s, 2 x
    // 0.75 = 1.5 s. Without one, Bow starts at 1 - 0.2 = 0.8 s and loops for its own 0.5 s.
    const Case cases[] = {
        {"0: the clip's length less the overlap with Bow (0.4 x 0.5 s)", {1, 0, 0.3f}, 0.8, 0.5},
        {"250 ms, shorter than the clip", {1, 250, 0.3f}, 0.25, 0.75},
        {"1500 ms, longer than the clip", {1, 1500, 0.3f}, 1.5, 2.0},
        {"twice 250 ms", {2, 250, 0.3f}, 0.5, 1.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new guest, so no player or running routine carries over, and `body` is
        // moved to the new guest's object with it.
        guest = MakeGuest(c.name);
        body = guest->GetAnimator()->GetSceneObject();
        guest->ChangeCinematicAnimation({Clip("Wave"), Clip("Bow")}, {c.option});
        runtime->StepFrames(1, kFrame);
        // Taken after the first frame, because Wave starts with the player and not with the
        // request.
        const double start = engine::Time::TimeSinceStart();
        EXPECT_TRUE(Playing("Wave"));
        const double bowStarts = StepUntil([&] { return Playing("Bow"); }, start);
        EXPECT_NEAR(bowStarts, c.bowStarts, 0.021);
        // Bow has just started in this frame, so the two measured spans meet without overlap.
        const double loopStart = engine::Time::TimeSinceStart();
        EXPECT_NEAR(StepUntil([&] { return !guest->cineAnimationLoopOnLastRoutine.IsRunning(); }, loopStart),
                    c.loopLasts, 0.021);
    }
}

TEST_F(CinematicClips, OutputWeightNeverGoesBelowTheMinimumAndNoClipsStopEverything) {
    guest->SetCineAnimationOutputWeight(0.5f);  // no player yet: nothing happens
    guest->ChangeCinematicAnimation({Clip("Wave"), Clip("Bow")}, {});
    runtime->StepFrames(1, kFrame);
    engine::SimpleClipPlayer* player = Player();
    ASSERT_NE(player, nullptr);
    // Zero and a negative weight both end at the floor of 0.001, so the sign is not simply
    // dropped: -2 does not become 2.
    for (const auto& [weight, expected] : {std::pair{0.6f, 0.6f}, {0.0f, 0.001f}, {-2.0f, 0.001f}}) {
        guest->SetCineAnimationOutputWeight(weight);
        EXPECT_FLOAT_EQ(player->GetOutputWeight(), expected) << weight;
    }
    guest->SetCineAnimationOutputWeight(1.0f);
    // An empty list acts at once, with no frame step. The player itself stays, which is why
    // `player` can still be read below.
    guest->ChangeCinematicAnimation({}, {});
    EXPECT_FALSE(player->isPlaying());
    for (const auto& state : player->States()) EXPECT_EQ(state->weight, 0.0f) << state->name;
    EXPECT_FLOAT_EQ(player->GetOutputWeight(), 0.001f);
    EXPECT_FALSE(guest->cineAnimationLoopOnLastRoutine.IsRunning());
}

TEST_F(CinematicClips, ASkippedDialogLoopsOnTheLastClipWhileACinematicPlays) {
    KTN::EventHolder& events = KTN::GameEventSystem::Events();
    events.dialogSkipped.Invoke();  // without a player nothing starts
    EXPECT_FALSE(guest->cineAnimationLoopOnLastRoutine.IsRunning());

    guest->ChangeCinematicAnimation({Clip("Wave"), Clip("Bow"), Clip("Sit")}, {});
    runtime->StepFrames(1, kFrame);
    ASSERT_TRUE(guest->cineAnimationRoutine.IsRunning());
    // While this flag is set the loop starts round after round. It is static and not part of the
    // guest, so the test clears it again further down.
    CineDirectorController::CinePlaying(true);
    events.dialogSkipped.Invoke();
    EXPECT_FALSE(guest->cineAnimationRoutine.IsRunning());
    // A copy of the handle, kept to tell a loop that goes on from one that was stopped and started
    // anew by the second skip.
    const engine::RoutineHandle loop = guest->cineAnimationLoopOnLastRoutine;
    EXPECT_TRUE(loop.IsRunning());
    EXPECT_TRUE(Playing("Sit"));
    events.dialogSkipped.Invoke();
    EXPECT_TRUE(guest->cineAnimationLoopOnLastRoutine == loop) << "a running loop is kept";

    const double start = engine::Time::TimeSinceStart();
    runtime->StepFrames(250, kFrame);  // five seconds: over two lengths of Sit
    EXPECT_TRUE(loop.IsRunning());
    EXPECT_FALSE(Playing("Bow"));
    EXPECT_LT(State("Sit")->time, 1.5f) << "each round starts the clip, which does not loop, again";
    CineDirectorController::CinePlaying(false);
    // With the flag cleared the round in progress still plays out. `start` lies before the five
    // seconds already stepped, so they count in the result: the end must come after 5 s and at
    // most 2 s and one frame later.
    const double ended = StepUntil([&] { return !loop.IsRunning(); }, start);
    EXPECT_GT(ended, 5.0);
    EXPECT_LE(ended, 7.0 + 0.021);
}

TEST_F(CinematicClips, AFinishedCinematicDestroysThePlayerAndTheNextSequenceMakesANewOne) {
    guest->ChangeCinematicAnimation({Clip("Wave"), Clip("Bow")}, {});
    runtime->StepFrames(1, kFrame);
    // A Ref reads false once its object is destroyed, which a raw pointer could not show.
    // Destruction is visible right after the event, without a frame step.
    const engine::Ref<engine::SimpleClipPlayer> first = guest->cineSimpleAnimation;
    ASSERT_TRUE(first);
    KTN::GameEventSystem::Events().cinematicSkipped.Invoke();
    EXPECT_FALSE(first);
    EXPECT_FALSE(guest->cineAnimationRoutine.IsRunning());
    EXPECT_EQ(Player(), nullptr);

    guest->ChangeCinematicAnimation({Clip("Bow")}, {});
    runtime->StepFrames(1, kFrame);
    ASSERT_NE(Player(), nullptr);
    EXPECT_TRUE(Playing("Bow"));
}

TEST_F(CinematicClips, WithoutAnAnimatorASequenceIsReportedAndPlaysNothing) {
    guest->characterAnimator = nullptr;
    // The capture has to exist before the request and the frame step, as it must see an error from
    // either of them.
    engine::LogCapture capture;
    guest->ChangeCinematicAnimation({Clip("Wave")}, {});
    runtime->StepFrames(1, kFrame);
    EXPECT_EQ(capture.Count(engine::LogType::Error, "Guest has no animator to play cinematic clips on"), 1);
    EXPECT_EQ(Player(), nullptr);
    EXPECT_FALSE(guest->cineAnimationLoopOnLastRoutine.IsRunning());
}

TEST_F(CinematicClips, CrossFadeBecomesACutWhileTwoClipsBlend) {
    guest->ChangeCinematicAnimation({Clip("Idle")}, {});
    runtime->StepFrames(20, kFrame);  // Idle in at full weight
    EXPECT_TRUE(guest->TryToCrossfadeTo("Idle", 0.3f));
    // The sequence brought in only Idle, so the other two clips are added by hand before they can
    // be faded to.
    guest->cineSimpleAnimation->AddClip(Clip("Wave"));
    guest->cineSimpleAnimation->AddClip(Clip("Bow"));
    guest->TryToCrossfadeTo("Wave", 1.0f);
    // 5 frames are 0.1 s of a 1 s fade, so Idle and Wave both hold part of the weight.
    runtime->StepFrames(5, kFrame);
    ASSERT_GT(State("Idle")->weight, 0.0f);
    ASSERT_GT(State("Wave")->weight, 0.0f);

    // A third clip does not join a blend of two. Despite the 1 s asked for, Bow has full weight
    // before any frame is stepped, and both older clips are off.
    guest->TryToCrossfadeTo("Bow", 1.0f);
    EXPECT_EQ(State("Bow")->weight, 1.0f);
    EXPECT_FALSE(Playing("Idle"));
    EXPECT_FALSE(Playing("Wave"));
    EXPECT_EQ(State("Wave")->weight, 0.0f);
}

}  // namespace

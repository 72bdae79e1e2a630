/*
 * Plays the lobby's check-in form by invoking the buttons of its boxes, and checks when a play
 * ends and what it leaves behind. A tap ticks its box, moves the pen, plays a sound and starts a
 * check that falls due half a second later. The first check to find all boxes ticked ends the
 * play, and a later one must find it over. The game object is reused between plays, so an ending
 * has to write SucceedEventScore even when there are no hearts.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/data/GameParameters.h"
#include "characters/Character.h"
#include "characters/Hero.h"
#include "engine/AudioClip.h"
#include "engine/Button.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/AudioTestFixture.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "minigames/CheckIn/CheckInNode.h"
#include "minigames/CheckLobby/CheckMinigameWindow.h"
#include "minigames/DeskWindows.h"

using namespace CheckLobby;
using desktest::kFrame;

namespace {

// A form of three boxes at x = 100, 200, 300 (the last a signature) and a pen; the tick and signature
// sounds are heard through an audio manager.
class CheckLobbyTest : public audiotest::AudioFixture {
protected:
    void SetUp() override {
        AudioFixture::SetUp();
        made = desktest::MakeCheckLobby(*runtime);
        MakeAudioManager(30);
        GameParameters* parameters = GameParameters::Instance();
        parameters->miniGameAMG = mixer.AddGroup("Minigames");
        clip = std::make_unique<engine::AudioClip>("Pen", 100.0f);
        // Tick and signature share one clip, so Playing tells them apart by the address of the SFX
        // object.
        tick.sounds.push_back({clip.get(), 1.0f, 1.0f, true});
        signature.sounds.push_back({clip.get(), 1.0f, 1.0f, true});
        // The parameters are given the addresses of fixture members, which must stay alive while a
        // play can use them.
        parameters->MinigameCheckmarkSFX = &tick;
        parameters->MinigameSignatureSFX = &signature;
    }
    int Playing(const KTN::SFX& sound) const {
        int count = 0;
        for (const auto& playing : KTN::SFXSingletonPlayer::Instance()->CurrentlyPlaying())
            count += playing.sfx.Get() == &sound ? 1 : 0;
        return count;
    }
    CheckMinigameWindow* Play() {
        made.game->Run(nullptr, false, false);
        runtime->StepFrames(3, kFrame);
        return runtime->FindObjectOfType<CheckMinigameWindow>();
    }
    // Invokes the button's listeners at once, without a frame or a pointer. Boxes are found by
    // name, Node0 to Node2, so the template has to name them that way.
    static void Tap(CheckMinigameWindow* open, int node) {
        open->GetTransform()
            ->Find("Node" + std::to_string(node))
            ->GetComponent<engine::Button>()
            ->onClick.Invoke();
    }
    // Measured from the window, so the result compares with the boxes' 100, 200 and 300 wherever
    // the window stands.
    float PenX(CheckMinigameWindow* open) const {
        return open->penRect->GetTransform()->GetPosition().x - open->GetTransform()->GetPosition().x;
    }

    desktest::Made<CheckMinigameWindow, CheckMinigamePreset> made;
    std::unique_ptr<engine::AudioClip> clip;
    KTN::SFX tick, signature;
};

TEST_F(CheckLobbyTest, TheLastTwoBoxesWithinHalfASecondFinishOnceHalfASecondAfterTheEarlierTap) {
    desktest::EndEvents events(this);
    CheckMinigameWindow* open = Play();
    ASSERT_NE(open, nullptr);
    Tap(open, 0);
    // 20 frames of 0.05 s are 1 s, well past the check of this first tap, which finds two boxes
    // left.
    runtime->StepFrames(20, kFrame);
    EXPECT_TRUE(events.seen.empty()) << "a box is left";
    Tap(open, 1);
    runtime->StepFrames(4, kFrame);  // 0.2 s later
    Tap(open, 2);
    const int before = open->timeLeft;
    runtime->StepFrames(5, kFrame);
    EXPECT_TRUE(events.seen.empty()) << "0.25 s after the earlier tap";
    EXPECT_LT(open->timeLeft, before) << "the countdown runs through the wait";
    // This is frame 4 + 5 + 1 = 10 since the tap on box 1, so its check falls due at 0.5 s and
    // finds box 2 ticked as well. The check started by box 2 is due four frames later.
    runtime->StepFrames(1, kFrame);
    ASSERT_EQ(events.seen, (std::vector<std::string>{"checkedIn", "success 3", "finished"}));
    runtime->StepFrames(20, kFrame);
    EXPECT_EQ(events.seen.size(), 3u) << "the later tap's check finds the play finished";
    EXPECT_EQ(made.game->SucceedEventScore, 3);
    EXPECT_EQ(made.game->FinalScore, 30);
}

TEST_F(CheckLobbyTest, ASecondTapOnABoxStrokesAgainAndFinishesNothingTwice) {
    desktest::EndEvents events(this);
    CheckMinigameWindow* open = Play();
    Tap(open, 0);
    EXPECT_FLOAT_EQ(PenX(open), 100.0f);
    Tap(open, 2);
    EXPECT_FLOAT_EQ(PenX(open), 300.0f);
    Tap(open, 0);
    EXPECT_FLOAT_EQ(PenX(open), 100.0f) << "the pen strokes the box again";
    EXPECT_EQ(Playing(tick), 2) << "and its sound plays again";
    EXPECT_EQ(Playing(signature), 1);
    // Two taps on the last open box start two checks due at the same time, and only one may end
    // the play.
    Tap(open, 1);
    Tap(open, 1);
    runtime->StepFrames(30, kFrame);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"checkedIn", "success 3", "finished"}));
}

// The score and the success switch decide which events a won play raises; a play that does not write its
// hearts leaves 0, not an earlier play's hearts, in SucceedEventScore.
TEST_F(CheckLobbyTest, TheScoreAndTheSwitchGateTheEventsAndSucceedEventScore) {
    struct Case {
        std::vector<int> scores;
        bool successSwitch;
        std::vector<std::string> events;
        int succeed;
        int chainSteps;
    };
    // Scores of 0 leave out the checkedIn event and the hero's chain step; a switch that is off
    // leaves out the success event and leaves 0 hearts.
    const std::vector<Case> cases = {
        {{0, 0, 0}, true, {"success 3", "finished"}, 3, 0},
        {{10, 20, 30}, false, {"checkedIn", "finished"}, 0, 1},
        {{0, 0, 0}, false, {"finished"}, 0, 0},
    };
    engine::SceneObject* heroObject = engine::SceneObject::Create("Hero");
    heroObject->AddComponent<Character>();
    Hero* hero = heroObject->AddComponent<Hero>();
    // The combo is read from this hero below, so it must be the one that Hero::Instance hands out.
    ASSERT_EQ(Hero::Instance(), hero);
    for (const Case& c : cases) {
        made.preset->scoreForHeart = c.scores;
        made.preset->ShouldTriggerSuccessEvent = c.successSwitch;
        made.game->SucceedEventScore = 2;  // an earlier play's
        hero->ResetServiceChainCombo();
        desktest::EndEvents events(this);
        CheckMinigameWindow* open = Play();
        for (int i = 0; i < 3; ++i) Tap(open, i);
        // 12 frames are 0.6 s, just past the half second that the checks wait.
        runtime->StepFrames(12, kFrame);
        EXPECT_EQ(events.seen, c.events);
        EXPECT_EQ(made.game->SucceedEventScore, c.succeed);
        EXPECT_EQ(hero->serviceChainCombo, c.chainSteps);
        KTN::GameEventSystem::UnregisterFromAllEvents(this);
    }
}

TEST_F(CheckLobbyTest, ATimeOutFailsWithoutACheckIn) {
    desktest::EndEvents events(this);
    made.game->SucceedEventScore = 2;
    CheckMinigameWindow* open = Play();
    Tap(open, 0);
    // 220 frames are 11 s, enough to run the countdown out with two boxes still open.
    runtime->StepFrames(220, kFrame);
    EXPECT_EQ(events.seen, (std::vector<std::string>{"failed", "finished"}));
    EXPECT_EQ(made.game->SucceedEventScore, 0);
    EXPECT_EQ(made.game->FinalScore, 0);
}

}  // namespace

/*
 * Drives a check-in form with two marks to draw and checks its pictures, pen, sounds and events.
 * The open mark is a gesture popup; the tests call its TotalProgress and Complete directly, and
 * the drawing answers by switching the pictures of that mark and, on completion, moving the pen.
 * Completing the first mark leads to the second, and completing the second leads through the
 * victory state to the finish. Recording starts in SetUp, so a test that counts from zero clears
 * what the opening left.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Animator.h"
#include "engine/AnimatorController.h"
#include "engine/AnimatorStateInfo.h"
#include "minigames/CheckIn/CheckInDrawing.h"
#include "minigames/CheckIn/CheckInMiniGame.h"
#include "minigames/gestures/DrawingTestSupport.h"

using namespace CheckInMinigame;
using namespace CheckInMiniGame;
using drawingtest::Shown;
using gesturetest::kFrame;

namespace {

// A check-in minigame "Form" of two marks, each with a hint picture, a pen whose animator has the states
// "Tick" and "Sign", the correct sound and a gesture sound.
class CheckInTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        form = drawingtest::MakeDrawingMinigame<CheckInMiniGameWindow, CheckInMiniGamePreset, CheckInDrawing>(
            *runtime, "Form", 2, "CheckInDrawState", "CheckInVictoryState");
        events.Listen(this);
        sounds.Listen();
        CheckInDrawing* drawing = form.drawingTemplate;
        // The index ties a hint to the drawing, seal and erasing pictures of the same mark.
        for (int i = 0; i < 2; ++i)
            drawing->hintPart.push_back(
                drawingtest::Picture("Hint" + std::to_string(i), drawing->GetSceneObject()));
        engine::SceneObject* pen = gesturetest::Child("Pen", drawing->GetSceneObject());
        pen->AddComponent<engine::Animator>()->runtimeAnimatorController = PenController();
        drawing->pointer = pen->GetTransform();
        drawing->pointerShortAnimationStateName = "Tick";
        drawing->pointerLongAnimationStateName = "Sign";
        drawing->gestureSFX = sounds.Make(gestureSound, "Scratch");
        GameParameters::Instance()->miniGameCorrectSFX = sounds.Make(correct, "Correct");
    }
    // Builds three looping states without transitions, so the pen changes state only when one is
    // played by name, and then stays in it. PenPlays can therefore look a frame later without
    // racing the end of a 1 s stroke.
    engine::AnimatorController* PenController() {
        auto controller = std::make_unique<engine::AnimatorController>();
        engine::AnimatorControllerLayer layer;
        layer.defaultState = "Idle";
        for (const char* name : {"Idle", "Tick", "Sign"}) {
            engine::AnimatorState state;
            state.name = name;
            state.length = 1.0f;
            state.loop = true;
            layer.states.push_back(state);
        }
        controller->layers.push_back(layer);
        return static_cast<engine::AnimatorController*>(
            runtime->GetResources().Add("Animation/Pen", std::move(controller)));
    }
    CheckInMiniGameWindow* Play() {
        form.game->Run(nullptr, false, false);
        runtime->StepFrames(3, kFrame);
        return form.Open();
    }
    // Null stands for no popup and also for more than one, so a test that uses the result relies
    // on exactly one mark being open.
    BaseGesture* Popup() const {
        const auto popups = form.Popups();
        return popups.size() == 1 ? popups.front() : nullptr;
    }
    // The pen's state after a frame, and where it stands.
    bool PenPlays(CheckInDrawing* drawing, const char* state) {
        // The frame lets the animator take up a state asked for just before; without it the old
        // state could still be read.
        runtime->StepFrames(1, kFrame);
        const auto* pen = drawing->pointer->GetSceneObject()->GetComponent<engine::Animator>();
        return pen->GetCurrentAnimatorStateInfo(0).shortNameHash == engine::Animator::StringToHash(state);
    }

    drawingtest::DrawingMinigame<CheckInMiniGameWindow, CheckInMiniGamePreset, CheckInDrawing> form;
    drawingtest::MinigameEvents events;
    drawingtest::Sounds sounds;
    KTN::SFX gestureSound, correct;
};

TEST_F(CheckInTest, AMarkShowsFromNinetyFivePercentAndEveryReportIsHeardUnthrottled) {
    CheckInMiniGameWindow* window = Play();
    ASSERT_NE(window, nullptr);
    CheckInDrawing* drawing = window->game;
    EXPECT_TRUE(Shown(drawing->hintPart[0])) << "the first hint at the start";
    EXPECT_FALSE(Shown(drawing->hintPart[1]));
    EXPECT_FALSE(Shown(drawing->sealPart[0]));
    // Sounds from the opening would add to the counts below, which start at 0.
    KTN::SFXSingletonPlayer::Instance()->StopAll();
    struct Case {
        float progress;
        bool drawn;
    };
    int reports = 0;
    // 0.949 and 0.95 are the two sides of the threshold. The 0.3 after them shows that a mark is
    // not latched: its drawing and seal hide again, and the hint and erasing pictures return.
    for (const Case& c : {Case{0.949f, false}, Case{0.95f, true}, Case{0.3f, false}}) {
        SCOPED_TRACE(c.progress);
        Popup()->TotalProgress(c.progress);
        // No frame passes between the three reports, so a limit by time would hold back the second
        // sound and leave its count behind this one.
        ++reports;
        EXPECT_EQ(Shown(drawing->drawingPart[0]), c.drawn);
        EXPECT_EQ(Shown(drawing->sealPart[0]), c.drawn);
        EXPECT_EQ(Shown(drawing->hintPart[0]), !c.drawn);
        EXPECT_EQ(Shown(drawing->erasingPart[0]), !c.drawn);
        EXPECT_EQ(events.Count("progress"), reports);
        EXPECT_EQ(drawingtest::Sounds::Played(correct), reports);
        EXPECT_EQ(drawingtest::Sounds::Played(gestureSound), reports);
    }
}

TEST_F(CheckInTest, ThePenStrokesShortAtALeftMarkAndLongAtTheLast) {
    CheckInMiniGameWindow* window = Play();
    CheckInDrawing* drawing = window->game;
    EXPECT_TRUE(PenPlays(drawing, "Idle"));
    // One of the two marks is left after this, so the short stroke plays; the second Complete
    // leaves none and gets the long one.
    Popup()->Complete();
    EXPECT_TRUE(PenPlays(drawing, "Tick"));
    EXPECT_EQ(drawing->pointer->GetPosition(), drawing->drawingPart[0]->GetTransform()->GetPosition());
    EXPECT_TRUE(Shown(drawing->drawingPart[0]));
    EXPECT_FALSE(Shown(drawing->hintPart[0]));
    EXPECT_TRUE(Shown(drawing->hintPart[1]));
    Popup()->Complete();
    EXPECT_TRUE(PenPlays(drawing, "Sign"));
    EXPECT_EQ(drawing->pointer->GetPosition(), drawing->drawingPart[1]->GetTransform()->GetPosition());
    runtime->StepFrames(10, kFrame);
    ASSERT_FALSE(events.log.empty());
    EXPECT_EQ(events.log.back(), "finished 25") << "through the victory to the finish";
}

TEST_F(CheckInTest, OnlyAPresetThatTriggersTheSuccessEventWritesTheHearts) {
    struct Case {
        const char* name;
        bool trigger;
        int timeLeft;
        std::vector<std::string> log;
        int finalScore;
        int succeed;
    };
    // With 7000 ms left the play earns 2 hearts, with 1000 ms none, which makes it a failure. The
    // first two rows score 25 alike and differ only in the success event and the hearts written.
    const Case cases[] = {
        {"won, no success event", false, 7000, {"finished 25"}, 25, 0},
        {"won with it", true, 7000, {"success 2", "finished 25"}, 25, 2},
        {"failed", true, 1000, {"failed", "finished 0"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form.preset->ShouldTriggerSuccessEvent = c.trigger;
        // The leftover 5 matches no expected value, so a play that did not write the hearts would
        // show.
        form.game->SucceedEventScore = 5;
        CheckInMiniGameWindow* window = Play();
        ASSERT_NE(window, nullptr);
        // The countdown is stopped so that timeLeft keeps the case's value until OnGameFinished
        // turns it into hearts.
        window->StopUpdate();
        window->timeLeft = c.timeLeft;
        events.log.clear();
        // Called while the first mark is still open, which is why the popup has to be gone two
        // frames later.
        window->OnGameFinished();
        EXPECT_EQ(events.log, c.log);
        EXPECT_EQ(form.game->FinalScore, c.finalScore);
        EXPECT_EQ(form.game->SucceedEventScore, c.succeed);
        runtime->StepFrames(2, kFrame);
        EXPECT_EQ(Popup(), nullptr) << "the open mark closed";
    }
}

}  // namespace

/*
 * Tests stroke-by-stroke drawing games at two levels. LatteArtTest runs the whole minigame, with
 * window, preset and drawing template, and watches the recorded events and the final score;
 * DrawingVariantTest starts single drawings without such a window. In both, each stroke opens a
 * gesture popup: TotalProgress on it drives pictures, sounds and progress events, and completing
 * it brings the next stroke, whose popup is looked up after stepping a frame. Template and preset
 * changes therefore go in before the play starts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "minigames/LatteArt/LatteArtDrawing.h"
#include "minigames/LatteArt/LatteArtMiniGame.h"
#include "minigames/core/MinigameHintInfo.h"
#include "minigames/gestures/DrawingTestSupport.h"
#include "minigames/gestures/SimpleGameRunner.h"

using namespace LatteArtMinigame;
using namespace LatteArtMiniGame;
using drawingtest::Shown;
using gesturetest::kFrame;

namespace {

// A latte-art minigame "Latte" of two strokes, its events recorded.
class LatteArtTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        // Two strokes, with the draw and victory states given by name; the third stroke that one
        // test needs is added there.
        latte =
            drawingtest::MakeDrawingMinigame<LatteArtMiniGameWindow, LatteArtMiniGamePreset, LatteArtDrawing>(
                *runtime, "Latte", 2, "LatteArtDrawState", "LatteArtVictoryState");
        events.Listen(this);
    }
    LatteArtMiniGameWindow* Play(bool tutorial = false) {
        // The last argument marks a tutorial play, which the finish is expected to score like any
        // other.
        latte.game->Run(nullptr, false, tutorial);
        runtime->StepFrames(3, kFrame);
        return latte.Open();
    }
    // Looks the popup up anew on each call, since every stroke has its own. A wrong count is
    // recorded as a failure, and null comes back only when none is open.
    BaseGesture* Popup() const {
        const auto popups = latte.Popups();
        EXPECT_EQ(popups.size(), 1u);
        return popups.empty() ? nullptr : popups.front();
    }

    drawingtest::DrawingMinigame<LatteArtMiniGameWindow, LatteArtMiniGamePreset, LatteArtDrawing> latte;
    drawingtest::MinigameEvents events;
};

TEST_F(LatteArtTest, AStrokeShowsFromNinetyFivePercentAndAtTheLatestWhenTheNextBegins) {
    LatteArtMiniGameWindow* window = Play();
    ASSERT_NE(window, nullptr);
    // The play works on a copy, so the checks have to read window->game; the template would not
    // show what the strokes did.
    LatteArtDrawing* drawing = window->game;
    ASSERT_NE(drawing, nullptr);
    ASSERT_NE(drawing, latte.drawingTemplate) << "the window's own copy";
    EXPECT_FALSE(Shown(drawing->drawingPart[0]));
    EXPECT_FALSE(Shown(drawing->sealPart[1]));
    EXPECT_TRUE(Shown(drawing->erasingPart[1]));
    BaseGesture* first = Popup();
    ASSERT_NE(first, nullptr);
    struct Case {
        float progress;
        bool drawn;
    };
    // 0.949 and 0.95 fix the limit and show that it is inclusive. The step back to 0.5 shows that
    // the pictures follow the latest report and do not latch, and it leaves the stroke hidden for
    // the Complete that follows.
    for (const Case& c : {Case{0.949f, false}, Case{0.95f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.progress);
        first->TotalProgress(c.progress);
        EXPECT_EQ(Shown(drawing->drawingPart[0]), c.drawn);
        EXPECT_EQ(Shown(drawing->sealPart[0]), c.drawn);
        EXPECT_EQ(Shown(drawing->erasingPart[0]), !c.drawn);
    }
    first->Complete();  // at 0.5: the next stroke's start shows it all the same
    runtime->StepFrames(1, kFrame);
    EXPECT_TRUE(Shown(drawing->drawingPart[0]));
    EXPECT_FALSE(Shown(drawing->erasingPart[0]));
    // currentImage has moved on with the stroke, so reports from the second popup change part 1
    // and leave part 0 shown.
    EXPECT_EQ(drawing->currentImage, drawing->drawingPart[1]);
    Popup()->Complete();
    // One frame is enough for the end to show the last stroke, and the drawing can still be read;
    // after the nine frames below only the events and the game are looked at.
    runtime->StepFrames(1, kFrame);
    EXPECT_TRUE(Shown(drawing->drawingPart[1])) << "the end shows the last stroke";
    runtime->StepFrames(9, kFrame);  // the finish destroys the window and its drawing
    // The end took the window through its victory to the finish: two hearts left, 25.
    ASSERT_FALSE(events.log.empty());
    EXPECT_EQ(events.log.back(), "finished 25");
    EXPECT_EQ(events.Count("success 2"), 1);
    // This holds the number of hearts, 2, while the 25 in the event is the score that belongs to
    // them.
    EXPECT_EQ(latte.game->SucceedEventScore, 2);
    EXPECT_TRUE(latte.Popups().empty());
}

TEST_F(LatteArtTest, ProgressIsReportedOncePerTenthOfASecondAndEachStrokeReArmsIt) {
    Play();
    BaseGesture* first = Popup();
    // Three reports with no frame between them fall into the same tenth of a second and count
    // once.
    for (float p : {0.1f, 0.2f, 0.3f}) first->TotalProgress(p);
    EXPECT_EQ(events.Count("progress"), 1);
    // Lets the interval run out, so the next report on the same stroke counts again.
    runtime->StepFrames(6, kFrame);
    first->TotalProgress(0.4f);
    EXPECT_EQ(events.Count("progress"), 2);
    first->Complete();
    // Only one frame after the completed stroke: the report counts because the new stroke cleared
    // the wait, not because the time had passed.
    runtime->StepFrames(1, kFrame);
    Popup()->TotalProgress(0.1f);
    EXPECT_EQ(events.Count("progress"), 3) << "a new stroke reports at once";
}

TEST_F(LatteArtTest, ARandomizedGamePointsTheHintAtTheStoredFirstStrokeAndKeepsTheSealsInOrder) {
    // The third stroke has to be added to the gestures and to the drawing template alike, as the
    // checks below read positions, parts and seals 0 to 2.
    latte.strokes->gesturesParameters.push_back(gesturetest::Gesture(GestureType::SingleSwipe));
    drawingtest::FillDrawing(latte.drawingTemplate, latte.strokes, 1, 2);
    latte.strokes->Randomize = true;
    latte.windowTemplate->hintInfo.HintText = "hint_latte";
    std::vector<glm::vec3> hints;
    KTN::GameEventSystem::Events().requestMinigameHint.AddListener(
        KTN::Listener::Of([&](MinigameHintInfo* hint) { hints.push_back(hint->Position); }), this);
    LatteArtMiniGameWindow* window = nullptr;
    // A shuffle may give the stored order, which would prove nothing, so the game is replayed
    // until another one comes up. If the six orders are equally likely, eight stored ones in a row
    // happen about once in 1.7 million runs.
    for (int play = 0; play < 8; ++play) {
        window = Play();
        ASSERT_NE(window->game->runner.Get(), nullptr);
        const std::vector<int> order = window->game->runner->Indexes();
        // Leaves this window open, because the checks after the loop read its drawing.
        if (order != std::vector<int>{0, 1, 2}) break;
        window->OnGameFinished();
        runtime->StepFrames(2, kFrame);
    }
    LatteArtDrawing* drawing = window->game;
    const std::vector<int> order = drawing->runner->Indexes();
    ASSERT_NE(order, (std::vector<int>{0, 1, 2})) << "shuffled in eight plays";
    ASSERT_FALSE(hints.empty());
    // Found by its stored name and not through gesturePositions[0], which after the shuffle may be
    // another stroke's position. The hint sits 30 above it.
    const glm::vec3 first = window->GetTransform()->Find("Board/Drawing/Position0")->GetPosition();
    EXPECT_EQ(hints.back(), first + glm::vec3(0, 30, 0));
    // With the order {2, 0, 1}, slot 0 holds Position2, Part2 and Erase2 but still Seal0: the
    // seals appear in their stored order whichever stroke is drawn.
    for (size_t i = 0; i < 3; ++i) {
        const std::string from = std::to_string(order[i]);
        EXPECT_EQ(drawing->gesturePositions[i]->GetSceneObject()->GetName(), "Position" + from);
        EXPECT_EQ(drawing->drawingPart[i]->GetSceneObject()->GetName(), "Part" + from);
        EXPECT_EQ(drawing->erasingPart[i]->GetSceneObject()->GetName(), "Erase" + from);
        EXPECT_EQ(drawing->sealPart[i]->GetSceneObject()->GetName(), "Seal" + std::to_string(i));
    }
}

TEST_F(LatteArtTest, TheFinishScoresWithItsOwnListInTutorialsTooAndHonoursTheCheat) {
    struct Case {
        const char* name;
        bool tutorial;
        bool cheat;
        int timeLeft;
        std::vector<int> scores;
        std::vector<std::string> log;
        int finalScore;
        int succeed;
    };
    // The time left decides the hearts: 7000 gives two, 3000 one and 1000 none, which is a
    // failure. The score is the list's entry for that heart, so one heart gives 10. The cheat
    // gives two hearts even at 100, and an empty list gives 0 without changing the hearts.
    const Case cases[] = {
        {"won", false, false, 7000, {10, 25}, {"success 2", "finished 25"}, 25, 2},
        {"won in a tutorial", true, false, 3000, {10, 25}, {"success 1", "finished 10"}, 10, 1},
        {"the cheat", false, true, 100, {10, 25}, {"success 2", "finished 25"}, 25, 2},
        {"failed", false, false, 1000, {10, 25}, {"failed", "finished 0"}, 0, 0},
        {"no scores", false, false, 7000, {}, {"success 2", "finished 0"}, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        latte.preset->scoreForHearts = c.scores;
        MiniGameWindow::cheatMinigameSuccess() = c.cheat;
        // A value none of the cases expects, so a finish that leaves the field alone is noticed,
        // also for the failed play that has to set it to 0.
        latte.game->SucceedEventScore = 5;
        LatteArtMiniGameWindow* window = Play(c.tutorial);
        ASSERT_NE(window, nullptr);
        // Keeps the countdown from changing the timeLeft set next, which alone decides the hearts.
        window->StopUpdate();
        window->timeLeft = c.timeLeft;
        // Drops what the start and earlier cases recorded, so the log compared below holds the
        // events of the finish alone.
        events.log.clear();
        engine::LogCapture log;
        window->OnGameFinished();
        // The second call must add no event; the exact comparison of the log would show a repeated
        // success or finish.
        window->OnGameFinished();  // once
        EXPECT_EQ(events.log, c.log);
        EXPECT_EQ(latte.game->FinalScore, c.finalScore);
        EXPECT_EQ(latte.game->SucceedEventScore, c.succeed);
        EXPECT_EQ(log.Count(engine::LogType::Error, "Score for heart are not assigned"),
                  c.scores.empty() ? 1 : 0);
        runtime->StepFrames(2, kFrame);
        EXPECT_TRUE(latte.Popups().empty()) << "the open stroke closed";
        EXPECT_EQ(latte.Open(), nullptr);
    }
    // The flag is shared by all windows and outlives this test, so it is put back for the tests
    // that follow.
    MiniGameWindow::cheatMinigameSuccess() = false;
}

TEST_F(LatteArtTest, AStartWithoutItsDrawingOrItsPositionsFails) {
    struct Case {
        std::vector<std::string> names;
        bool positions;
        const char* line;
    };
    // In order: a name the window does not know, no name at all, and a known drawing without
    // positions.
    for (const Case& c : {Case{{"Nope"}, true, "has no drawing 'Nope' of its kind"},
                          Case{{}, true, "has no drawing named in its preset's gameName"},
                          Case{{"Drawing"}, false, "the drawing Drawing has no gesturePositions"}}) {
        SCOPED_TRACE(c.line);
        latte.preset->gameName = c.names;
        // The template is shared by the cases, so its positions are kept here and put back at the
        // end of each round.
        std::vector<engine::Transform*> positions = latte.drawingTemplate->gesturePositions;
        if (!c.positions) latte.drawingTemplate->gesturePositions.clear();
        engine::LogCapture log;
        latte.game->Run(nullptr, false, false);
        // The start reports its failure as a logged exception and Run returns normally, which is
        // why the log is checked and not a throw. Afterwards neither window nor popup may be left.
        EXPECT_EQ(log.Count(engine::LogType::Exception, c.line), 1);
        runtime->StepFrames(3, kFrame);
        EXPECT_EQ(latte.Open(), nullptr);
        EXPECT_TRUE(latte.Popups().empty());
        latte.drawingTemplate->gesturePositions = positions;
    }
}

// The variants, played on their own under the canvas: three strokes each.
class DrawingVariantTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        gesturetest::SetUpGestures(*runtime);
        strokes = drawingtest::Strokes(*runtime, "Variant", 3);
    }
    template <class D>
    D* Make() {
        // Filled for all three strokes before it is returned. The test then adds the variant's own
        // pictures and calls StartToPlay itself.
        D* drawing = engine::SceneObject::Create("Variant")->AddComponent<D>();
        drawingtest::FillDrawing(drawing, strokes, 3);
        return drawing;
    }
    BaseGesture* Popup() const {
        const auto popups = runtime->FindObjectsOfType<BaseGesture>();
        // Null for no popup and also for more than one, so callers that need a stroke get it only
        // when it is the single one open.
        return popups.size() == 1 ? popups.front() : nullptr;
    }
    void Next() {
        ASSERT_NE(Popup(), nullptr);
        // Finishes the stroke without reporting progress first; the frame after it lets the next
        // stroke begin or the drawing end.
        Popup()->CheatFinish();
        runtime->StepFrames(1, kFrame);
    }

    // Shared by the drawings a test makes, so a change to its gestures applies to the drawings
    // started afterwards.
    SimpleGame* strokes = nullptr;
};

TEST_F(DrawingVariantTest, TheBottleShowsOnePicturePerStrokeAndKeepsTheLast) {
    auto* bottle = Make<BottleOpenMiniGame::BottleOpenDrawing>();
    engine::Sprite authored, opened, empty;
    bottle->bottleImage = drawingtest::Picture("Bottle", bottle->GetSceneObject());
    bottle->bottleImage->sprite = &authored;
    // Two pictures for three strokes: strokes 0 and 1 take the sprites of their index, and stroke
    // 2 has none and keeps the second. The authored sprite differs from both, so the first check
    // shows that the start replaced it.
    bottle->bottleStateSprites = {&opened, &empty};
    int finishes = 0;
    bottle->OnGameFinish.AddListener([&] { ++finishes; });
    bottle->StartToPlay();
    EXPECT_EQ(bottle->bottleImage->sprite.Get(), &opened) << "the first stroke's picture at its start";
    Next();
    EXPECT_EQ(bottle->bottleImage->sprite.Get(), &empty);
    Next();
    EXPECT_EQ(bottle->state, 2);
    EXPECT_EQ(bottle->bottleImage->sprite.Get(), &empty) << "past the list, the last stays";
    // The third stroke was the last, so only this step ends the drawing.
    Next();
    EXPECT_EQ(finishes, 1);
    EXPECT_FALSE(Shown(bottle->drawingPart[0])) << "no part pictures";
}

TEST_F(DrawingVariantTest, TheLimeShowsPressedFromTwoThirdsOfEachStroke) {
    auto* lime = Make<LimePressMiniGame::LimePressDrawing>();
    lime->imageUnpressed = drawingtest::Picture("Unpressed", lime->GetSceneObject());
    lime->imagePressed = drawingtest::Picture("Pressed", lime->GetSceneObject());
    lime->StartToPlay();
    // The limit lies above 0.65 and not above 0.66, so a value just short of two thirds already
    // counts as pressed. The two pictures swap, and one of them shows at a time.
    for (auto [progress, pressed] : {std::pair{0.65f, false}, std::pair{0.66f, true}}) {
        Popup()->TotalProgress(progress);
        EXPECT_EQ(Shown(lime->imagePressed), pressed) << progress;
        EXPECT_EQ(Shown(lime->imageUnpressed), !pressed) << progress;
    }
    Next();
    EXPECT_FALSE(Shown(lime->imagePressed)) << "the next stroke starts unpressed";
}

TEST_F(DrawingVariantTest, TheFrogPlumbingSwitchesPerStrokeAndShowsWhenTheLastBegins) {
    auto* frog = Make<FrogPlumbMinigame::FrogPlumbDrawning>();
    engine::SceneObject* root = frog->GetSceneObject();
    frog->plumb = gesturetest::Child("Plumb", root);
    frog->plumb->SetActive(false);
    std::vector<engine::SceneObject*> on, off;
    // Each stroke gets an on and an off object and a moving one. The on objects start hidden, so
    // one that is active was switched by its stroke.
    for (int i = 0; i < 3; ++i) {
        on.push_back(gesturetest::Child("On", root));
        on.back()->SetActive(false);
        off.push_back(gesturetest::Child("Off", root));
        frog->drawingObjects.push_back({on.back(), off.back()});
        frog->moveObjects.push_back(gesturetest::Child("Pipe", root)->AddComponent<DrawningMoveObject>());
    }
    frog->StartToPlay();
    EXPECT_TRUE(on[0]->ActiveSelf());
    EXPECT_FALSE(off[0]->ActiveSelf());
    // The second stroke has not begun, so its off object still shows; a stroke switches its own
    // pair and no other.
    EXPECT_TRUE(off[1]->ActiveSelf());
    EXPECT_TRUE(frog->moveObjects[0]->Using);
    EXPECT_FALSE(frog->moveObjects[1]->Using);
    // Using passes to the second stroke's object and is taken from the first, so one stroke at a
    // time moves its pipe.
    Next();
    EXPECT_FALSE(frog->plumb->ActiveSelf());
    EXPECT_TRUE(frog->moveObjects[1]->Using);
    EXPECT_FALSE(frog->moveObjects[0]->Using);
    Next();
    EXPECT_TRUE(frog->plumb->ActiveSelf()) << "shown as the last stroke begins";
    EXPECT_TRUE(on[2]->ActiveSelf());
}

TEST_F(DrawingVariantTest,
       ADrawnStrokePlaysItsGesturesSoundElseTheCorrectOneButTheBottleAlwaysTheCorrectOne) {
    drawingtest::Sounds sounds;
    sounds.Listen();
    KTN::SFX own, correct;
    GameParameters::Instance()->miniGameCorrectSFX = sounds.Make(correct, "Correct");
    sounds.Make(own, "Pour");
    struct Case {
        const char* name;
        bool bottle;
        KTN::SFX* gestureSound;
        const KTN::SFX* played;
    };
    // The bottle is given a gesture sound too, which shows that it ignores it and does not merely
    // lack one.
    for (const Case& c :
         {Case{"its own", false, &own, &own}, Case{"none of its own", false, nullptr, &correct},
          Case{"the bottle", true, &own, &correct}}) {
        SCOPED_TRACE(c.name);
        // Set on the shared first stroke before the drawing is made and started, so the start
        // picks up this case's sound.
        strokes->gesturesParameters[0].sfx = c.gestureSound;
        LatteArtDrawing* drawing =
            c.bottle ? Make<BottleOpenMiniGame::BottleOpenDrawing>() : Make<LatteArtDrawing>();
        drawing->StartToPlay();
        // Silences what the start or the case before may have played, so the counts below begin at
        // zero.
        KTN::SFXSingletonPlayer::Instance()->StopAll();
        Popup()->TotalProgress(0.9f);
        EXPECT_EQ(drawingtest::Sounds::Played(own) + drawingtest::Sounds::Played(correct), 0);
        Popup()->TotalProgress(0.95f);
        EXPECT_EQ(drawingtest::Sounds::Played(*c.played), 1);
        // The sum of both sounds is 1, so the expected one played and the other stayed silent.
        EXPECT_EQ(drawingtest::Sounds::Played(own) + drawingtest::Sounds::Played(correct), 1);
        // Closes the open popup and gives it a frame to go; otherwise the next case would find two
        // popups and Popup would return null.
        drawing->OnGameOver();
        runtime->StepFrames(1, kFrame);
    }
}

TEST_F(DrawingVariantTest, TheActivatorReportsOnlyItsWindowsMinigame) {
    MiniGame mine, other;
    minigametest::TestMinigame<> made = minigametest::MakeTestMinigame(*runtime, "Frog");
    made.game->Run(nullptr, false, false);
    runtime->StepFrames(2, kFrame);
    minigametest::TestWindow* window = made.Open();
    ASSERT_NE(window, nullptr);
    auto* activator =
        engine::SceneObject::Create("Activator")->AddComponent<FrogPlumbMinigame::FrogPlumbActivator>();
    // Ties the activator to this window, whose minigame is the one it has to react to.
    activator->miniGameWindow = window;
    int played = 0;
    KTN::GameEventSystem::Events().frogPlumbingPlayed.AddListener(KTN::Listener::Of([&] { ++played; }), this);
    auto& finished = KTN::GameEventSystem::Events().miniGameFinished;
    // First a finish of another minigame, then one of the window's own: the count of 1 comes from
    // the second.
    finished.Invoke(&other);
    finished.Invoke(made.game);
    EXPECT_EQ(played, 1);
    activator->SetEnabled(false);
    finished.Invoke(made.game);
    EXPECT_EQ(played, 1) << "not while disabled";
}

TEST_F(DrawingVariantTest, ThePointerDrawingPlaysItsPenOnEveryReportAndKeepsTheStoredOrder) {
    auto* drawing = Make<LatteArtDrawingPointer>();
    drawingtest::MinigameEvents events(this);
    drawing->StartToPlay();
    // Three reports in one frame give three progress events here, where the latte-art window's
    // drawing gives one. The last of them, at 0.95, also shows the part.
    for (float p : {0.1f, 0.2f, 0.95f}) Popup()->TotalProgress(p);
    EXPECT_EQ(events.Count("progress"), 3) << "no throttle";
    EXPECT_TRUE(Shown(drawing->drawingPart[0]));
    // The reversed order would put Part2 first; this variant ignores it and keeps Part0.
    drawing->Randomize({2, 1, 0});
    EXPECT_EQ(drawing->drawingPart[0]->GetSceneObject()->GetName(), "Part0");
    drawing->OnGameOver();
    runtime->StepFrames(1, kFrame);
    EXPECT_EQ(Popup(), nullptr) << "the open popup closed";
}

}  // namespace

/*
 * Plays an objective that shows a balloon at set times and opens a gesture game when the hero
 * works on it. SetUp prepares the gestures, the balloon template and the shift length before the
 * objective is made, then gives it a game and three appearances. PlayOne carries one appearance
 * from balloon to finished game, while the last two tests call the objective's template lookup and
 * gesture hooks directly.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ObjectiveFixture.h"
#include "characters/AnchorPoint.h"
#include "engine/AnimationClip.h"
#include "engine/Resources.h"
#include "level/objectives/ObjectiveBallon.h"
#include "level/objectives/SimpleGameObjective.h"
#include "minigames/gestures/GestureTestSupport.h"
#include "minigames/gestures/SimpleGame.h"
#include "story/dialogues/BalloonManager.h"

namespace {

// Three appearances over a shift of 4000 level ms (at 1000, 2000 and 3000), each a game of one swipe;
// objective balloons from a bare template.
class SimpleGameObjectiveTest : public ObjectiveFixture {
protected:
    void SetUp() override {
        ObjectiveFixture::SetUp();
        gesturetest::SetUpGestures(*runtime);
        // With no random shift, three appearances split the 4000 ms into four equal parts, which
        // gives 1000, 2000 and 3000.
        balancing.serviceDuration = 4000;
        engine::SceneObject* balloonTemplate = engine::SceneObject::Create("BalloonTemplate");
        balloonTemplate->SetActive(false);
        auto* manager = engine::SceneObject::Create("Balloons")->AddComponent<BalloonManager>();
        manager->Parameters.objectiveBallonTemplate = balloonTemplate->AddComponent<ObjectiveBallon>();
        // The resources own the game; the cast only recovers its type from what Add returns, and
        // the pointer is shared by the tests.
        game = static_cast<SimpleGame*>(
            runtime->GetResources().Add("Games/Objective", std::make_unique<SimpleGame>()));
        game->gesturesParameters = {gesturetest::Gesture(GestureType::SingleSwipe)};
        objective = MakeObjective<SimpleGameObjective>("Gestures");
        objective->simpleGame = game;
        objective->gauge = GaugeTemplate();
        objective->appearances.appearanceCount = 3;
        objective->appearances.appearanceRandomTimeShift = 0;
        objective->balloonPoint.Add(objective, AnchorPoint(), "balloonPoint");
    }
    std::vector<BaseGesture*> Popups() const { return runtime->FindObjectsOfType<BaseGesture>(); }
    // Until the next balloon, then the tap and the hero's work, to the end of the game.
    void PlayOne() {
        // Waits at most 1000 frames, or 20 s, far longer than the shift. The ASSERTs below leave
        // only this helper, so a failed round does not end the calling test.
        for (int i = 0; i < 1000 && objective->balloon.Get() == nullptr; ++i) Frames(1);
        ASSERT_NE(objective->balloon.Get(), nullptr);
        // Making the state parameters takes the balloon away, and the work opens the popup one
        // frame later. CheatFinish ends the gesture, after which the work gets up to 20 frames to
        // finish.
        objective->CreateStateParams();
        EXPECT_EQ(objective->balloon.Get(), nullptr);
        engine::RoutineHandle work = objective->StartRoutine(objective->Work(nullptr));
        Frames(1);
        ASSERT_EQ(Popups().size(), 1u);
        Popups().front()->CheatFinish();
        for (int i = 0; i < 20 && work.IsRunning(); ++i) Frames(1);
        EXPECT_FALSE(work.IsRunning());
    }

    SimpleGame* game = nullptr;
    SimpleGameObjective* objective = nullptr;
};

TEST_F(SimpleGameObjectiveTest, EachGameIsAStepAndTheThirdSucceeds) {
    StartOfShift();
    const std::vector<float> shown = {1.0f / 3.0f, 2.0f / 3.0f, 1.0f};
    for (float progress : shown) {
        PlayOne();
        EXPECT_FLOAT_EQ(objective->Gauge()->Progress(), progress);
        // The exact comparison holds because the last entry is the literal 1.0f, not a computed
        // sum.
        EXPECT_EQ(objective->IsFinished(), progress == 1.0f);
    }
    EXPECT_TRUE(objective->IsSuccessfull());
}

TEST_F(SimpleGameObjectiveTest, NoSecondBalloonWhileOneWaits) {
    StartOfShift();
    UntilLevelTime(1000);
    Frames(1);
    ObjectiveBallon* first = objective->balloon.Get();
    ASSERT_NE(first, nullptr);
    // 3900 is past the appearances at 2000 and 3000, both of which have to be skipped while the
    // first balloon is untapped.
    UntilLevelTime(3900);
    EXPECT_EQ(objective->balloon.Get(), first);
    EXPECT_EQ(runtime->FindObjectsOfType<ObjectiveBallon>(true).size(), 2u) << "the template and one balloon";
}

TEST_F(SimpleGameObjectiveTest, AListedGestureTypeUsesItsOwnTemplate) {
    // A circle template is listed for a swipe on purpose, so the result cannot be mistaken for the
    // default swipe template. LoopCircle is not listed and falls back to the game parameters.
    BaseGesture* own = gesturetest::CircleTemplate();
    objective->templatesForGestureTypes = {{GestureType::SingleSwipe, own}};
    EXPECT_EQ(objective->GetTemplate(GestureType::SingleSwipe), own);
    EXPECT_EQ(objective->GetTemplate(GestureType::LoopCircle),
              GameParameters::GetTemplateForGesture(GestureType::LoopCircle));
}

TEST_F(SimpleGameObjectiveTest, OnlyAGestureWithAClipMovesThePose) {
    // The objective listens for gesture progress only between OnStartGame and OnEndGame, so the
    // events before and after the end are handled differently.
    objective->OnStartGame();
    BaseGesture* gesture = gesturetest::SwipeTemplate();
    Events().onGestureProgress.Invoke(gesture);
    EXPECT_FALSE(objective->gestureAnimation.has_value()) << "no clip: the pose is left alone";
    engine::AnimationClip clip;
    gesture->heroAnimation.SetClip(&clip);
    Events().onGestureProgress.Invoke(gesture);
    ASSERT_TRUE(objective->gestureAnimation.has_value());
    // Ending the game has to drop the pose as well as the listener: the gesture still has its
    // clip, so a listener left behind would set the pose again.
    objective->OnEndGame(0);
    EXPECT_FALSE(objective->gestureAnimation.has_value());
    Events().onGestureProgress.Invoke(gesture);
    EXPECT_FALSE(objective->gestureAnimation.has_value()) << "not listening once the game ended";
}

}  // namespace

/*
 * Checks the gesture popups one at a time: how finger moves become progress, when that progress
 * ends the game, and what the popup shows meanwhile. A popup is opened through a game of one
 * gesture, then its drag and click handlers are called directly or its progress is set, and the
 * runner's presence tells whether the game still goes on. The input system is told separately
 * whether a finger is down, which decides if partial progress may complete yet. Completion is
 * checked on a frame, so a test has to run one before asking.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GestureTestSupport.h"
#include "app/localization/Localization.h"
#include "app/ui/PointerManager.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "minigames/gestures/SimpleGame.h"
#include "minigames/gestures/SimpleGameRunner.h"

using namespace gesturetest;

namespace {

// One gesture popup opened by a simple game of one gesture.
class GesturePopupTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        SetUpGestures(*runtime);
        game = static_cast<SimpleGame*>(
            runtime->GetResources().Add("Games/One", std::make_unique<SimpleGame>()));
    }
    // Returns null unless exactly one popup exists, so one left over from an earlier case shows up
    // at once. `runner` is replaced on each call and belongs to the latest game.
    BaseGesture* Open(const GestureParameters& gesture) {
        game->gesturesParameters = {gesture};
        runner = game->Play(&provider);
        std::vector<BaseGesture*> open = runtime->FindObjectsOfType<BaseGesture>();
        return open.size() == 1 ? open.front() : nullptr;
    }
    // The world point at fraction f of the open swipe's path.
    static glm::vec2 Along(BaseGesture* popup, float f) {
        // The cast is unchecked, so this is valid only for popups of the swipe kinds.
        auto* swipe = static_cast<SwipeGesture*>(popup);
        const glm::vec2 start(swipe->start->GetPosition());
        const glm::vec2 end(swipe->end->GetPosition());
        return start + (end - start) * f;
    }
    // Drags from the start to each fraction in turn.
    static void Swipe(BaseGesture* popup, std::vector<float> fractions) {
        std::vector<glm::vec2> points;
        for (float f : fractions) points.push_back(Along(popup, f));
        DragThrough(popup, points);
    }
    void Press() {
        runtime->GetInput().InjectPointerDown({0, 0});
        runtime->StepFrames(1, kFrame);
    }
    void Lift() {
        runtime->GetInput().InjectPointerUp({0, 0});
        runtime->StepFrames(1, kFrame);
    }
    // The game counts as ended when no runner is left. Once this is true `runner` must not be used
    // any more, which is why the tolerance cases cancel only when it is false.
    bool Finished() const { return runtime->FindObjectOfType<SimpleGameRunner>() == nullptr; }

    SimpleGame* game = nullptr;
    SimpleGameRunner* runner = nullptr;
    RecordingProvider provider;
};

TEST_F(GesturePopupTest, ASwipePastItsToleranceCompletesWhenTheFingerLifts) {
    struct Case {
        float tolerance;
        float reached;
        bool completes;
    };
    // A tolerance of 0 gives the same results as 0.8: 0.85 is enough and 0.75 is not, so zero
    // stands for a default between the two rather than for accepting any progress.
    for (Case c : {Case{0.8f, 0.85f, true}, Case{0.8f, 0.75f, false}, Case{0.0f, 0.85f, true},
                   Case{0.0f, 0.75f, false}}) {
        // The finger goes down before the popup opens, so the last fraction is reached while it is
        // held; the frame before Lift shows that passing the tolerance is not yet enough.
        Press();
        BaseGesture* popup = Open(Gesture(GestureType::SingleSwipe, 1, c.tolerance));
        ASSERT_NE(popup, nullptr);
        Swipe(popup, {0.1f, 0.3f, 0.5f, 0.7f, c.reached});
        EXPECT_NEAR(popup->TotalProgress(), c.reached, 1e-4);
        runtime->StepFrames(1, kFrame);
        EXPECT_FALSE(Finished()) << "the finger is still down";
        Lift();
        EXPECT_EQ(Finished(), c.completes) << c.tolerance << " " << c.reached;
        if (!Finished()) runner->Cancel();
        runtime->StepFrames(1, kFrame);
    }
}

TEST_F(GesturePopupTest, TheSameProgressTwiceIsOneProgressEvent) {
    BaseGesture* popup = Open(Gesture(GestureType::SingleSwipe));
    int progresses = 0;
    KTN::GameEventSystem::Events().onGestureProgress.AddListener(
        KTN::Listener::Of([&progresses](BaseGesture*) { ++progresses; }), this);
    popup->TotalProgress(0.4f);
    // The second call sets the value already held, so it raises no event. The count is checked
    // before the 7.0 below, which is a change and is held at 1.
    popup->TotalProgress(0.4f);
    EXPECT_EQ(progresses, 1);
    popup->TotalProgress(7.0f);
    EXPECT_FLOAT_EQ(popup->TotalProgress(), 1.0f) << "clamped";
}

TEST_F(GesturePopupTest, ALoopCountsDownItsStrokesAndZeroCompletes) {
    BaseGesture* popup = Open(Gesture(GestureType::LoopSwipe, 3));
    auto text = [popup] {
        return popup->countText->GetSceneObject()->ActiveSelf() ? popup->countText->text : "hidden";
    };
    EXPECT_EQ(text(), "x3");
    popup->CountToGo(2);
    EXPECT_EQ(text(), "x2");
    popup->CountToGo(1);
    EXPECT_EQ(text(), "x1");
    // Zero is the end of the loop: the count is hidden, the progress is set to full, and the next
    // frame's check ends the game.
    popup->CountToGo(0);
    EXPECT_EQ(text(), "hidden");
    EXPECT_FLOAT_EQ(popup->TotalProgress(), 1.0f);
    runtime->StepFrames(1, kFrame);
    EXPECT_TRUE(Finished());
}

TEST_F(GesturePopupTest, TheHandleTextAndTheTrailFollowTheKind) {
    struct Case {
        GestureType type;
        std::string text;
        bool trail;
    };
    for (const Case& c : {Case{GestureType::GaugeTouch, KTN::Localization::Localize("ui_touch"), false},
                          Case{GestureType::GaugeSwipe, "RUB", true},
                          Case{GestureType::SingleSwipe, KTN::Localization::Localize("ui_drag"), true}}) {
        BaseGesture* popup = Open(Gesture(c.type));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->cursorText->text, c.text) << GestureTypeName(c.type);
        // The markers hang under the ant's parent, so switching that parent off hides the whole
        // trail; without a trail none are gathered, hence 0 against 3.
        EXPECT_EQ(popup->ant->GetTransform()->GetParent()->GetSceneObject()->ActiveSelf(), c.trail);
        EXPECT_EQ(popup->Ants().size(), c.trail ? 3u : 0u);
        runner->Cancel();
        runtime->StepFrames(1, kFrame);
    }
}

TEST_F(GesturePopupTest, ATrailWithMoreMarkersThanItsCountIsAnErrorLine) {
    // The extras go into the template, before Open, because the popup is made from it; the capture
    // also starts first, since the count is checked while opening.
    auto* swipe = static_cast<SwipeGesture*>(GameParameters::GetTemplateForGesture(GestureType::SingleSwipe));
    for (int i = 0; i < 3; ++i) Child("Extra", swipe->ant->GetTransform()->GetParent()->GetSceneObject());
    engine::LogCapture errors;
    Open(Gesture(GestureType::SingleSwipe));
    EXPECT_EQ(errors.Count(engine::LogType::Error, "What ? wrong ants count"), 1);
}

TEST_F(GesturePopupTest, AFingerStillDraggingAfterCompletionIsIgnoredUntilLifted) {
    Press();
    BaseGesture* popup = Open(Gesture(GestureType::SingleSwipe));
    BaseGesture::GestureAction* action = popup->Action();
    Swipe(popup, {0.2f, 0.4f, 0.6f, 0.8f, 1.0f});
    // Called directly instead of stepping the runtime: the check runs alone, and the popup and its
    // action are still used below.
    popup->OnFrame();  // the frame's completion check, while the finger is down
    EXPECT_TRUE(Finished()) << "full progress completes at once";
    EXPECT_TRUE(action->TransitionState());
    const glm::vec3 handle = popup->cursor->GetTransform()->GetPosition();
    engine::PointerEventData still;  // the same drag goes on: no new begin
    still.position = Along(popup, 0.5f);
    action->OnDrag(still);
    EXPECT_EQ(popup->cursor->GetTransform()->GetPosition(), handle);
    EndDrag(popup);
    EXPECT_FALSE(action->TransitionState());
    runtime->StepFrames(1, kFrame);
}

TEST_F(GesturePopupTest, TheBlockerBitIsSetOverTheHandleAndClearedOnDisable) {
    auto* pointers = engine::SceneObject::Create("Pointers")->AddComponent<KTN::PointerManager>();
    BaseGesture* popup = Open(Gesture(GestureType::SingleSwipe));
    engine::PointerEventData data;
    popup->Action()->OnPointerEnter(data);
    EXPECT_TRUE(pointers->IsBlockedBy(KTN::PointerManager::BaseGesture));
    // No pointer exit is sent: turning the popup off under the finger must clear the bit by
    // itself, or the block would outlast the popup.
    popup->GetSceneObject()->SetActive(false);
    EXPECT_FALSE(pointers->IsBlockedBy(KTN::PointerManager::BaseGesture));
}

// Each kind's rule, driven through the toolkit's drag handlers.
TEST_F(GesturePopupTest, EachKindTurnsFingerMovesIntoProgress) {
    {  // a single swipe never decreases
        BaseGesture* popup = Open(Gesture(GestureType::SingleSwipe));
        Swipe(popup, {0.2f, 0.4f, 0.6f, 0.45f, 0.3f});
        EXPECT_NEAR(popup->TotalProgress(), 0.6f, 1e-4);
        EXPECT_NEAR(popup->cursor->GetTransform()->GetPosition().x, Along(popup, 0.6f).x, 1e-3);
        runner->Cancel();
    }
    {  // a loop swipe of 2 completes after a stroke to the end and one back
        BaseGesture* popup = Open(Gesture(GestureType::LoopSwipe, 2));
        Swipe(popup, {0.5f, 0.7f, 0.9f, 1.0f});
        EXPECT_EQ(popup->CountToGo(), 1);
        // The second stroke runs towards the start, so its goal is fraction 0: of 2 strokes, 1 is
        // left after the first and 0 after this.
        Swipe(popup, {0.8f, 0.6f, 0.4f, 0.2f, 0.0f});
        EXPECT_EQ(popup->CountToGo(), 0);
        EXPECT_FLOAT_EQ(popup->TotalProgress(), 1.0f);
        runtime->StepFrames(1, kFrame);
        EXPECT_TRUE(Finished());
    }
    {  // a gauge swipe gains only once the finger has moved both ways
        BaseGesture* popup = Open(Gesture(GestureType::GaugeSwipe));
        EXPECT_FLOAT_EQ(popup->TotalProgress(), 0.25f);
        // Moving only forward from 0.1 to 0.7 gains nothing. Turning back at 0.7 starts the gain:
        // 0.25 + 0.2 + 0.1 = 0.55, so both directions add.
        Swipe(popup, {0.1f, 0.3f, 0.5f, 0.7f});  // its handle starts at the path's start
        EXPECT_FLOAT_EQ(popup->TotalProgress(), 0.25f);
        Swipe(popup, {0.5f, 0.6f});
        EXPECT_NEAR(popup->TotalProgress(), 0.55f, 1e-4) << "0.2 back, then 0.1 forward again";
        runner->Cancel();
    }
    {  // a gauge touch at 0.25 is full after two taps
        BaseGesture* popup = Open(Gesture(GestureType::GaugeTouch));
        // Taps go to the click interface, not the drag handlers. Each adds 0.5 here: 0.25, 0.75,
        // then 1.25 held at 1.
        auto* touch = dynamic_cast<engine::IPointerClickHandler*>(popup->Action());
        ASSERT_NE(touch, nullptr);
        engine::PointerEventData data;
        touch->OnPointerClick(data);
        EXPECT_FLOAT_EQ(popup->TotalProgress(), 0.75f);
        touch->OnPointerClick(data);
        EXPECT_FLOAT_EQ(popup->TotalProgress(), 1.0f);
        runtime->StepFrames(1, kFrame);
        EXPECT_TRUE(Finished());
    }
    runtime->StepFrames(1, kFrame);
}

// Points on a circle round the popup's centre, from angle 0 in steps of `step` radians.
std::vector<glm::vec2> Arc(BaseGesture* popup, float radius, float step, int count) {
    // i starts at 1, so the first point is already one step away from angle 0 and the last is at
    // step * count; a negative step goes clockwise.
    const glm::vec2 centre(popup->GetTransform()->GetPosition());
    std::vector<glm::vec2> points;
    for (int i = 1; i <= count; ++i)
        points.push_back(centre + radius * glm::vec2(std::cos(step * i), std::sin(step * i)));
    return points;
}

TEST_F(GesturePopupTest, ACircleCountsATurnTheRightWayWithinItsRadii) {
    struct Case {
        const char* what;
        float radius;
        float step;  // radians per drag; negative is clockwise
        int drags;
        float progress;
    };
    const float tenth = 0.2f * 3.1415927f;  // a tenth of a turn
    // Seven steps of 36 degrees give 0.7, so the way from angle 0 to the first point counts too,
    // while nine are taken as a full turn. Radii 35 and 75 lie outside the accepted band and gain
    // nothing, however far the finger goes round.
    for (const Case& c :
         {Case{"nine tenths clockwise", 50.0f, -tenth, 9, 1.0f},
          Case{"seven tenths clockwise", 50.0f, -tenth, 7, 0.7f},
          Case{"the wrong way", 50.0f, tenth, 4, 0.0f}, Case{"too far out", 75.0f, -tenth, 9, 0.0f},
          Case{"too near", 35.0f, -tenth, 9, 0.0f}}) {
        BaseGesture* popup = Open(Gesture(GestureType::SingleCircle));
        DragThrough(popup, Arc(popup, c.radius, c.step, c.drags));
        EXPECT_NEAR(popup->TotalProgress(), c.progress, 1e-3) << c.what;
        EXPECT_EQ(popup->CountToGo(), c.progress >= 1.0f ? 0 : 1) << c.what;
        runner->Cancel();
        runtime->StepFrames(1, kFrame);
    }
}

TEST_F(GesturePopupTest, AnglesOfCirclesAndPaths) {
    GestureParameters circle = Gesture(GestureType::SingleCircle);
    // 270 degrees comes back as its negative equal: 270 - 360 = -90, or -pi / 2. The handle then
    // sits 50 straight below the centre.
    circle.startAngle = 270;
    BaseGesture* popup = Open(circle);
    auto* action = static_cast<CircleGesture::CircleGestureAction*>(popup->Action());
    EXPECT_NEAR(action->StartAngle(), -3.1415927f / 2, 1e-5);
    EXPECT_NEAR(popup->cursor->GetTransform()->GetPosition().y - popup->GetTransform()->GetPosition().y,
                -50.0f, 1e-3);
    runner->Cancel();
    GestureParameters swipe;
    for (auto [direction, degrees] :
         {std::pair{SwipeDirection::Right, 0.0f}, std::pair{SwipeDirection::Up, 90.0f},
          std::pair{SwipeDirection::Left, 180.0f}, std::pair{SwipeDirection::Down, 270.0f}}) {
        swipe.swipeDirection = direction;
        // PathAngle is static and needs no open popup. It gives degrees counted counter-clockwise
        // from right, and Down is 270, not the -90 that a circle's start angle becomes.
        EXPECT_FLOAT_EQ(SwipeGesture::SwipeGestureAction::PathAngle(swipe), degrees);
    }
}

}  // namespace

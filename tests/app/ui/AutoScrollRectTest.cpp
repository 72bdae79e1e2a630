/*
 * Steps an auto-scrolling view in frames of 0.1 s and checks its timing, its pause after a touch
 * and its inertia, then checks a scrollbar helper that sets the handle size. The scroll tests read
 * the normalized vertical position, which is 1 at the top and falls to 0 at the bottom. DoScroll
 * is a routine that a test must start itself, and the time until it moves, stops or ends is
 * measured in simulated seconds.
 */
#include <gtest/gtest.h>

#include "GameTestFixture.h"
#include "app/ui/AutoScrollRect.h"
#include "app/ui/FakeScrollbar.h"
#include "engine/Canvas.h"
#include "engine/Input.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Toggle.h"

using engine::RectTransform;
using engine::SceneObject;

namespace {

// A 200 x 200 auto-scrolling view over a 200 x 1000 content, at the top; frames of 0.1 s.
class AutoScrollRectTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        SceneObject* root = SceneObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<engine::Canvas>()->UpdateRect();
        SceneObject* view = SceneObject::Create("Credits", root->GetTransform());
        view->AddComponent<RectTransform>()->sizeDelta = {200, 200};
        scroll = view->AddComponent<AutoScrollRect>();
        scroll->horizontal = false;
        scroll->movementType = engine::ScrollView::MovementType::Clamped;
        SceneObject* list = SceneObject::Create("Content", view->GetTransform());
        auto* content = list->AddComponent<RectTransform>();
        content->sizeDelta = {200, 1000};
        // Anchors and pivot at the top edge make the content hang from the top of the view, so it
        // starts at position 1 with 800 of its 1000 units out of sight.
        content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1.0f};
        scroll->content = content;
    }
    float Position() const { return scroll->verticalNormalizedPosition(); }
    void Frames(int count) { runtime->StepFrames(count, 0.1f); }

    AutoScrollRect* scroll = nullptr;
};

}  // namespace

TEST_F(AutoScrollRectTest, StartsAfterThreeSecondsAndEndsTwoSecondsAfterTheBottom) {
    engine::RoutineHandle routine = scroll->StartRoutine(scroll->DoScroll());
    Frames(30);
    EXPECT_FLOAT_EQ(Position(), 1.0f) << "still waiting at 3 s";
    // Reaches 3.3 s, just beyond the wait of 3 s.
    Frames(3);
    EXPECT_LT(Position(), 1.0f);

    // The limit of 1000 frames, or 100 s, ends the test if the view does not reach the bottom.
    int frames = 0;
    while (Position() > 0.0f && frames++ < 1000) Frames(1);
    ASSERT_LE(Position(), 0.0f);
    const double bottom = engine::Time::TimeSinceStart();
    // With speed 0.001 t, the way covered is 0.0005 t². A full way of 1 takes the root of 2000,
    // about 44.7 s, on top of the 3 s wait.
    EXPECT_NEAR(bottom, 3.0 + 44.7, 1.0) << "the speed grows by 0.001 a second from 0";
    while (routine.IsRunning() && engine::Time::TimeSinceStart() < bottom + 5.0) Frames(1);
    EXPECT_FALSE(routine.IsRunning());
    EXPECT_NEAR(engine::Time::TimeSinceStart() - bottom, 2.0, 0.15);
}

TEST_F(AutoScrollRectTest, HoldingWhileItMovesPausesForASecondAfterwards) {
    scroll->scrollAcceleration = 1.0f;  // at top speed within a frame or two
    scroll->StartRoutine(scroll->DoScroll());
    // At 3.5 s the first wait is over and the view is moving, so the press hits a running scroll.
    Frames(35);
    engine::Input& input = runtime->GetInput();
    input.InjectPointerDown({540, 960});
    input.InjectPointerUp({540, 960});
    Frames(2);  // held for one frame
    const float held = Position();
    Frames(8);
    EXPECT_FLOAT_EQ(Position(), held) << "still paused 0.8 s after letting go";
    // Twelve frames after the hold the pause of 1 s has run out.
    Frames(4);
    EXPECT_LT(Position(), held) << "scrolling again after the pause";

    input.InjectPointerDown({540, 960});
    // A hold of 2 s is longer than the pause, so nothing is left to wait for at the release.
    Frames(20);
    const float stopped = Position();
    input.InjectPointerUp({540, 960});
    Frames(2);
    EXPECT_LT(Position(), stopped) << "a hold that outlasts the pause goes on at once";
}

TEST_F(AutoScrollRectTest, ProgrammaticMoveKeepsTheInertia) {
    // With an argument speed sets the value, without one it reads it back. Upward movement of the
    // content lowers the normalized position.
    scroll->speed({0.0f, 300.0f});
    scroll->SetNormalizedPosition(0.5f, 1);
    EXPECT_EQ(scroll->speed(), glm::vec2(0.0f, 300.0f));
    EXPECT_NEAR(Position(), 0.5f, 1e-5f);
    Frames(1);
    EXPECT_LT(Position(), 0.5f) << "the inertia carries on";
}

TEST(FakeScrollbar, SetsTheHandleSizeWhenCreated) {
    // This test uses no fixture, so it needs a runtime of its own before it creates objects.
    engine::Runtime runtime;
    SceneObject* object = SceneObject::Create("Bar");
    object->SetActive(false);  // created at its first activation, after its size is set
    auto* bar = object->AddComponent<engine::Scrollbar>();
    object->AddComponent<FakeScrollbar>()->size = 0.05f;
    // While the object is inactive the helper has not acted yet, and the bar still has its initial
    // 0.2.
    EXPECT_FLOAT_EQ(bar->size(), 0.2f);
    object->SetActive(true);
    EXPECT_FLOAT_EQ(bar->size(), 0.05f);
}

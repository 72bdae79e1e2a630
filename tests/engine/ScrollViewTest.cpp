/*
 * Drives a scroll view and a page snapper through simulated frames and checks where the content
 * ends up. The tests set velocity, position or a scrollbar value directly, or inject pointer
 * events, then step the runtime and read the content's anchored position. Expected numbers follow
 * from the sizes: a 200-unit view over 1000 units leaves 800 hidden, and pages lie 200 units
 * apart. A drag needs a press, a move that starts it and a further move, with a frame stepped
 * after each.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "InterfaceFixture.h"
#include "engine/Input.h"
#include "engine/ScrollView.h"
#include "engine/Toggle.h"

using namespace engine;

namespace {

// A 200 x 200 view in the screen's centre over a 200 x 1000 content whose top starts at the view's top.
class ScrollViewTest : public InterfaceFixture {
protected:
    void SetUp() override {
        SceneObject* root = MakeCanvas("Root");
        SceneObject* view = MakeElement("View", root, {200, 200});
        scroll = view->AddComponent<ScrollView>();
        SceneObject* list = MakeElement("Content", view, {200, 1000});
        content = list->GetComponent<RectTransform>();
        // With anchors and pivot at the top centre, an anchored y of 0 lines up both tops, and y
        // grows as the content moves up. It is set after the anchors, as they decide what the
        // position is measured from.
        content->anchorMin = content->anchorMax = content->pivot = {0.5f, 1.0f};
        content->SetAnchoredPosition({0, 0});
        scroll->content = content;
        scroll->horizontal = false;
        // Records the reported positions, so tests can check both their values and how often the
        // event was raised.
        scroll->onValueChanged.AddListener([this](glm::vec2 value) { changes.push_back(value); });
    }
    float Y() const { return content->anchoredPosition().y; }
    void Frames(int count, float frame = 0.1f) { runtime.StepFrames(count, frame); }

    ScrollView* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<glm::vec2> changes;
};

TEST_F(ScrollViewTest, InertiaDecaysByTheDecelerationRate) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.0f);
    scroll->velocity = {0, 500};
    Frames(1);
    // The velocity decays before it moves the content: 500 * 0.135^0.1 is about 409.3, so the
    // first 0.1 s frame moves it about 40.9 units, not 50.
    const float after = 500.0f * std::pow(0.135f, 0.1f);
    EXPECT_NEAR(scroll->velocity.y, after, 1e-2f);
    EXPECT_NEAR(Y(), after * 0.1f, 1e-2f);
    // Together with the first frame this makes one second, which leaves 500 * 0.135 = 67.5.
    Frames(9);
    EXPECT_NEAR(scroll->velocity.y, 500.0f * 0.135f, 0.1f) << "a second leaves the deceleration rate";
    EXPECT_FALSE(changes.empty());
    EXPECT_LT(changes.back().y, 1.0f);

    // Without inertia the view drops the velocity in the next frame, before it moves anything.
    scroll->inertia = false;
    scroll->velocity = {0, 500};
    const float before = Y();
    Frames(1);
    EXPECT_EQ(scroll->velocity.y, 0.0f);
    EXPECT_EQ(Y(), before);
}

TEST_F(ScrollViewTest, OverscrollSpringsBackWithinTheElasticity) {
    content->SetAnchoredPosition({0, -100});  // pulled down: a gap above the content
    // The position is 1 - y / 800, so y = -100 gives 1 + 0.125.
    EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.125f, 1e-4f) << "past 1 while overscrolled";
    float last = Y();
    // Five frames of 0.02 s make up 0.1 s. The content must come closer in each of them without
    // crossing the edge.
    for (int i = 0; i < 5; ++i) {
        Frames(1, 0.02f);
        EXPECT_GT(Y(), last) << "moves back every frame";
        EXPECT_LE(Y(), 0.0f) << "never past the edge";
        last = Y();
    }
    EXPECT_GT(Y(), -50.0f) << "more than half the way back after the elasticity time";
    Frames(20, 0.02f);
    EXPECT_NEAR(Y(), 0.0f, 1.0f);

    scroll->movementType = ScrollView::MovementType::Clamped;
    content->SetAnchoredPosition({0, -100});
    Frames(1, 0.02f);
    EXPECT_EQ(Y(), 0.0f) << "clamped content goes straight back";
}

TEST_F(ScrollViewTest, SetNormalizedPositionClearsTheVelocityAndRaisesValueChanged) {
    scroll->velocity = {0, 300};
    // The second argument picks the axis, 1 being vertical. Position 1 is the top, so 0.25 means
    // 0.75 * 800 = 600 units scrolled.
    scroll->SetNormalizedPosition(0.25f, 1);
    EXPECT_EQ(scroll->velocity, glm::vec2(0.0f));
    EXPECT_NEAR(Y(), 600.0f, 1e-3f) << "three quarters of the hidden 800 scrolled";
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].y, 0.25f, 1e-5f);
    scroll->SetNormalizedPosition(0.25f, 1);
    EXPECT_EQ(changes.size(), 1u) << "no change, no call";
    // Had the velocity of 300 survived, these frames would carry the content away from 600.
    Frames(2);
    EXPECT_NEAR(Y(), 600.0f, 1e-3f);
}

TEST_F(ScrollViewTest, ScrollbarShowsAndSetsThePosition) {
    SceneObject* barObject =
        MakeElement("Bar", content->GetSceneObject()->ParentObject(), {20, 200}, {110, 0});
    auto* bar = barObject->AddComponent<Scrollbar>();
    auto* handle = MakeElement("Handle", barObject, {0, 0})->GetComponent<RectTransform>();
    bar->handleRect = handle;
    scroll->verticalScrollbar = bar;
    // The view passes its size and value to the bar during a frame, so the bar is read after one.
    Frames(1);
    EXPECT_FLOAT_EQ(bar->size(), 0.2f) << "200 of 1000 in view";
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    EXPECT_FLOAT_EQ(handle->rect().width, 20.0f);
    // The handle starts at size zero and is laid out by the bar: 0.2 of its 200 units is 40,
    // across the full width of 20.
    EXPECT_FLOAT_EQ(handle->rect().height, 40.0f);
    bar->SetValue(0.5f);
    Frames(1);
    // In the other direction, a bar value of 0.5 scrolls half of the hidden 800.
    EXPECT_NEAR(Y(), 400.0f, 1e-3f);
    EXPECT_NEAR(bar->value(), 0.5f, 1e-5f);
}

TEST_F(ScrollViewTest, DraggingMovesTheContentAndLeavesItsVelocity) {
    Input& input = runtime.GetInput();
    const glm::vec2 start = FromCentre({0, 0});
    input.InjectPointerDown(start);
    Frames(1);
    input.InjectPointerMove(start + glm::vec2(0, 20));  // past the threshold: the drag begins here
    Frames(1);
    EXPECT_TRUE(scroll->isDragging());
    input.InjectPointerMove(start + glm::vec2(0, 60));
    Frames(1);
    // The first 20 units only begin the drag, so the content follows the remaining 40 of the 60.
    EXPECT_NEAR(Y(), 40.0f, 1e-3f);
    input.InjectPointerUp(start + glm::vec2(0, 60));
    Frames(1);
    EXPECT_FALSE(scroll->isDragging());
    EXPECT_GT(scroll->velocity.y, 0.0f);
    const float released = Y();
    Frames(1);
    EXPECT_GT(Y(), released) << "inertia carries it on";

    // Clamped, a drag beyond the top edge goes no further than the edge.
    scroll->movementType = ScrollView::MovementType::Clamped;
    // Back to the top; this also clears the velocity left by the first drag, which would otherwise
    // mix into the second.
    scroll->SetNormalizedPosition(1.0f, 1);
    input.InjectPointerDown(start);
    Frames(1);
    input.InjectPointerMove(start - glm::vec2(0, 20));
    Frames(1);
    // 100 units beyond the start of the drag, which would put y at -100 if the content were not
    // clamped.
    input.InjectPointerMove(start - glm::vec2(0, 120));
    Frames(1);
    EXPECT_NEAR(Y(), 0.0f, 1e-3f);
    input.InjectPointerUp(start - glm::vec2(0, 120));
    Frames(1);
}

}  // namespace

namespace {

// Four 200-unit pages side by side in a 200-unit view.
class ScrollSnapTest : public InterfaceFixture {
protected:
    void SetUp() override {
        SceneObject* root = MakeCanvas("Root");
        SceneObject* view = MakeElement("Pages", root, {200, 200});
        auto* scroll = view->AddComponent<ScrollView>();
        SceneObject* strip = MakeElement("Strip", view, {800, 200}, {0, 0}, false);
        content = strip->GetComponent<RectTransform>();
        // Anchored at the left edge, the strip shows page n when its x is -200 * n.
        content->anchorMin = content->anchorMax = content->pivot = {0.0f, 0.5f};
        content->SetAnchoredPosition({0, 0});  // page 0 in view
        // Offsets count from the centre of the 800-unit strip, so the page centres lie at -300,
        // -100, 100 and 300.
        for (int i = 0; i < 4; ++i) MakeElement("Page", strip, {200, 200}, {-300.0f + 200.0f * i, 0});
        scroll->content = content;
        scroll->vertical = false;
        // Without inertia a released drag does not glide on by itself, so movement after the
        // release comes from the snapping.
        scroll->inertia = false;
        snap = view->AddComponent<ScrollSnap>();
    }
    RectTransform* content = nullptr;
    ScrollSnap* snap = nullptr;
};

TEST_F(ScrollSnapTest, ChangePageGlidesToThePageAndDragsSnapToTheNearest) {
    EXPECT_EQ(snap->PageCount(), 4);
    EXPECT_EQ(snap->CurrentPage(), 0);
    snap->ChangePage(2);
    // 30 frames of 0.05 s give the glide 1.5 s to settle, hence the tolerance of half a unit on
    // the position.
    runtime.StepFrames(30, 0.05f);
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_NEAR(content->anchoredPosition().x, -400.0f, 0.5f);
    snap->ChangePage(9);
    runtime.StepFrames(30, 0.05f);
    EXPECT_EQ(snap->CurrentPage(), 3) << "clamped to the last page";

    // A drag that leaves the content a little past page 2 settles on page 2.
    Input& input = runtime.GetInput();
    const glm::vec2 start = FromCentre({0, 0});
    input.InjectPointerDown(start);
    runtime.Step(0.05f);
    input.InjectPointerMove(start + glm::vec2(20, 0));
    runtime.Step(0.05f);
    // The drag begins at 20, so the strip moves 60 units, from -600 to -540. That is page 2.7, and
    // the nearest is 3.
    input.InjectPointerMove(start + glm::vec2(80, 0));
    runtime.Step(0.05f);
    input.InjectPointerUp(start + glm::vec2(80, 0));
    runtime.Step(0.05f);
    runtime.StepFrames(30, 0.05f);
    EXPECT_EQ(snap->CurrentPage(), 3) << "60 units is under half a page";
    input.InjectPointerDown(start);
    runtime.Step(0.05f);
    input.InjectPointerMove(start + glm::vec2(20, 0));
    runtime.Step(0.05f);
    // Now it moves 140 units, from -600 to -460. That is page 2.3, so it settles on page 2 at
    // -400.
    input.InjectPointerMove(start + glm::vec2(160, 0));
    runtime.Step(0.05f);
    input.InjectPointerUp(start + glm::vec2(160, 0));
    runtime.StepFrames(30, 0.05f);
    EXPECT_EQ(snap->CurrentPage(), 2);
    EXPECT_NEAR(content->anchoredPosition().x, -400.0f, 0.5f);
}

}  // namespace

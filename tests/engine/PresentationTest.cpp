/*
 * Checks the components that place and show things: values read from a scene file, rectangles laid
 * out by anchors and pivot, nested canvases, renderer bounds and debug lines. Most tests build a
 * few objects in the fixture's runtime, change a transform and read the derived value straight
 * back, without stepping a frame. Only the debug lines need a step, because that is what empties
 * them.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "DataTestTypes.h"
#include "TestSupport.h"
#include "engine/Animator.h"
#include "engine/Canvas.h"
#include "engine/DebugLines.h"
#include "engine/RectTransform.h"
#include "engine/Renderer.h"
#include "engine/Runtime.h"
#include "engine/SceneManager.h"
#include "engine/TypeRegistry.h"

using namespace engine;

namespace {

constexpr float kFrame = 0.02f;

class PresentationTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterEngineTypes(TypeRegistry::Global()); }
    static SceneObject* Element(const char* name, SceneObject* parent = nullptr) {
        SceneObject* object = SceneObject::Create(name, parent ? parent->GetTransform() : nullptr);
        object->AddComponent<RectTransform>();
        return object;
    }
    Runtime runtime{datatest::FixtureDir()};
};

TEST_F(PresentationTest, AnimatorCanvasRectAndRendererLoadFromFiles) {
    // The numbers below repeat what the fixture's scene file holds, so the two have to be changed
    // together.
    runtime.Scenes().LoadScene("Scenes/Interface");
    SceneObject* waiter = runtime.FindObject("Waiter");
    ASSERT_NE(waiter, nullptr);
    auto* animator = waiter->GetComponent<Animator>();
    ASSERT_NE(animator, nullptr);
    ASSERT_EQ(animator->parameters().size(), 4u);
    EXPECT_EQ(animator->parameters()[3].type, AnimatorControllerParameterType::Trigger);
    EXPECT_FLOAT_EQ(animator->GetFloat("speed"), 1.5f);
    EXPECT_EQ(animator->GetInteger("combo"), 2);
    EXPECT_TRUE(animator->GetBool("run"));
    auto* renderer = waiter->GetComponent<Renderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->sortingOrder, 4);
    EXPECT_EQ(renderer->localBounds, (Bounds{{0, 1, 0}, {2, 2, 0}}));

    SceneObject* hud = runtime.FindObject("Hud");
    ASSERT_NE(hud, nullptr);
    auto* canvas = hud->GetComponent<Canvas>();
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(canvas->renderMode, RenderMode::WorldSpace);
    EXPECT_EQ(canvas->sortingOrder, 7);
    EXPECT_TRUE(canvas->overrideSorting);
    auto* rect = hud->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchorMax, glm::vec2(1, 1));
    EXPECT_EQ(rect->pivot, glm::vec2(0, 1));
    EXPECT_EQ(rect->sizeDelta, glm::vec2(30, 40));
}

TEST_F(PresentationTest, RectSizeFollowsTheAnchorsWithinTheParentRect) {
    SceneObject* screen = Element("Screen");
    screen->GetComponent<RectTransform>()->sizeDelta = {200, 100};
    SceneObject* bar = Element("Bar", screen);
    auto* rect = bar->GetComponent<RectTransform>();
    rect->anchorMin = {0.0f, 1.0f};  // stretched along the top edge
    rect->anchorMax = {1.0f, 1.0f};
    rect->pivot = {0.5f, 1.0f};
    rect->sizeDelta = {-20, 10};
    // Width is the anchors' span plus sizeDelta: 200 * (1 - 0) - 20 = 180. Both anchors share one
    // y, so the height is sizeDelta's 10 alone. The corner is measured from the pivot, here the
    // top middle: x = -0.5 * 180 = -90, y = -10.
    EXPECT_EQ(rect->rect(), (Rect{-90, -10, 180, 10}));

    // The anchors' reference point is the top middle of the parent rect (-100..100, -50..50).
    rect->SetAnchoredPosition({5, -3});
    ExpectVec3Near(bar->GetTransform()->localPosition, {5, 47, 0});
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(5, -3));
    // The anchored position follows a direct write to the transform: placing the element on the
    // reference point (0, 50) reads back as zero.
    bar->GetTransform()->localPosition = {0, 50, 0};
    EXPECT_EQ(rect->anchoredPosition(), glm::vec2(0, 0));
}

TEST_F(PresentationTest, WorldCornersGoBottomLeftTopLeftTopRightBottomRight) {
    SceneObject* element = Element("Panel");
    auto* rect = element->GetComponent<RectTransform>();
    rect->sizeDelta = {4, 2};
    rect->pivot = {0, 0};
    Transform* transform = element->GetTransform();
    transform->localPosition = {10, 20, 1};
    transform->localScale = {2, 3, 1};
    glm::vec3 corners[4];
    rect->GetWorldCorners(corners);
    // The pivot is the bottom left corner, so that corner sits at the position itself. The scale
    // makes the 4 by 2 rect 8 by 6, which puts the opposite corner at (18, 26).
    ExpectVec3Near(corners[0], {10, 20, 1});
    ExpectVec3Near(corners[1], {10, 26, 1});
    ExpectVec3Near(corners[2], {18, 26, 1});
    ExpectVec3Near(corners[3], {18, 20, 1});

    transform->localScale = {1, 1, 1};
    transform->localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    rect->GetWorldCorners(corners);
    ExpectVec3Near(corners[2], {8, 24, 1});  // (4, 2) turned a quarter to the left
}

TEST_F(PresentationTest, OnlyACanvasWithoutCanvasAboveIsRoot) {
    SceneObject* root = Element("Root");
    auto* outer = root->AddComponent<Canvas>();
    SceneObject* middle = Element("Middle", root);
    // Middle carries no canvas, so the nested one is found not to be root only if the search goes
    // past the direct parent.
    SceneObject* inner = Element("Inner", middle);
    auto* nested = inner->AddComponent<Canvas>();
    EXPECT_TRUE(outer->isRootCanvas());
    EXPECT_FALSE(nested->isRootCanvas());
    inner->GetTransform()->SetParent(nullptr);
    EXPECT_TRUE(nested->isRootCanvas());
}

TEST_F(PresentationTest, RendererBoundsFollowTheObject) {
    SceneObject* object = SceneObject::Create("Sprite");
    auto* renderer = object->AddComponent<Renderer>();
    renderer->localBounds = {{0, 1, 0}, {2, 4, 0}};
    EXPECT_EQ(renderer->bounds(), renderer->localBounds);
    object->GetTransform()->localPosition = {10, 0, 5};
    object->GetTransform()->localScale = {3, 1, 1};
    object->GetTransform()->localRotation = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 0, 1));
    const Bounds world = renderer->bounds();
    // Scale comes first, then rotation, then position. The centre (0, 1, 0) is unchanged by the
    // scale in x, turns to (-1, 0, 0) and moves to (9, 0, 5). The size 2 by 4 becomes 6 by 4, and
    // the quarter turn swaps it to 4 by 6.
    ExpectVec3Near(world.center, {9, 0, 5});
    ExpectVec3Near(world.size, {4, 6, 0});
    ExpectVec3Near(world.min(), {7, -3, 5});
    ExpectVec3Near(world.max(), {11, 3, 5});
}

TEST_F(PresentationTest, DebugLinesLastForTheFrameTheyAreDrawnIn) {
    Debug::DrawLine({0, 0, 0}, {1, 0, 0}, Color::red);
    ASSERT_EQ(Debug::Lines().size(), 1u);
    EXPECT_EQ(Debug::Lines()[0].end, glm::vec3(1, 0, 0));
    EXPECT_EQ(Debug::Lines()[0].color, Color::red);
    runtime.Step(kFrame);
    EXPECT_TRUE(Debug::Lines().empty());
    {
        Runtime other;  // a runtime of its own has lines of its own
        Debug::DrawLine({0, 0, 0}, {0, 1, 0}, Color::green);
        EXPECT_EQ(Debug::Lines().size(), 1u);
    }
    // The green line went with the inner runtime, and the current list is again the outer one,
    // which the step had emptied.
    EXPECT_TRUE(Debug::Lines().empty());
}

}  // namespace

/*
 * Checks how a UI element's rectangle is carried into screen coordinates and into another
 * transform's space, and how a rectangle is outlined with debug lines. A table sets pivot,
 * position, scale and rotation on fresh elements of one size, then compares the screen rectangle,
 * its centre and the transformed rectangle. The fixture supplies the runtime the scene objects
 * need and a moved, doubled frame that serves as the target space.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/DebugLines.h"
#include "engine/RectTransform.h"
#include "engine/Runtime.h"
#include "engine/Transform.h"
#include "framework/RectTransformExtensions.h"

using engine::Rect;
using engine::SceneObject;
using KTN::RectTransformExtensions;

namespace {

// The tolerance absorbs the rounding that rotation and scaling bring in; the label names the table
// row that failed.
void ExpectNear(const Rect& actual, const Rect& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

class RectTransformExtensionsTest : public ::testing::Test {
protected:
    // A frame point p lands at (10, 20) + 2p in the world, so going into the frame subtracts (10,
    // 20) and halves.
    void SetUp() override {
        frame = SceneObject::Create("Frame")->GetTransform();
        frame->localPosition = {10, 20, 0};
        frame->localScale = {2, 2, 1};
    }
    engine::Runtime runtime;
    engine::Transform* frame = nullptr;
};

TEST_F(RectTransformExtensionsTest, ScreenRectCenterAndTransformedRect) {
    // Elements measure 100 by 50 before scaling. With the pivot at the corner and scale 2, the one
    // at (10, 20) covers 200 by 100 and its centre is (10 + 100, 20 + 50) = (110, 70). Taken into
    // the frame, it becomes (0, 0, 100, 50).
    struct Case {
        const char* name;
        glm::vec2 pivot;
        glm::vec3 position, scale;
        float degrees;  // about z
        bool inFrame;
        Rect screen;
        glm::vec2 center;
        Rect transformed;
    };
    const Case cases[] = {
        {"centred pivot",
         {0.5f, 0.5f},
         {200, 100, 0},
         {1, 1, 1},
         0,
         false,
         {150, 75, 100, 50},
         {200, 100},
         {150, 75, 100, 50}},
        {"scaled from the corner",
         {0, 0},
         {10, 20, 0},
         {2, 2, 1},
         0,
         false,
         {10, 20, 200, 100},
         {110, 70},
         {10, 20, 200, 100}},
        {"into a frame",
         {0, 0},
         {10, 20, 0},
         {2, 2, 1},
         0,
         true,
         {10, 20, 200, 100},
         {110, 70},
         {0, 0, 100, 50}},
        // Turned half round: the first corner is now top right, so the screen rect runs backwards, while the
        // transformed rect still spans its corners.
        {"turned half round",
         {0.5f, 0.5f},
         {0, 0, 0},
         {1, 1, 1},
         180,
         false,
         {50, 25, -100, -50},
         {0, 0},
         {-50, -25, 100, 50}},
    };
    for (const Case& c : cases) {
        SceneObject* object = SceneObject::Create(c.name);
        auto* element = object->AddComponent<engine::RectTransform>();
        element->sizeDelta = {100, 50};
        element->pivot = c.pivot;
        object->GetTransform()->localPosition = c.position;
        object->GetTransform()->localScale = c.scale;
        object->GetTransform()->localRotation = glm::angleAxis(glm::radians(c.degrees), glm::vec3(0, 0, 1));

        ExpectNear(RectTransformExtensions::ConvertFromScreenUIOverlayToScreenCoordinates(element), c.screen,
                   c.name);
        // The centre holds even when the rectangle runs backwards: 50 + (-100) / 2 = 0 for the
        // half turn.
        const glm::vec2 center =
            RectTransformExtensions::GetCenterFromScreenUIOverlayToScreenCoordinates(element);
        EXPECT_NEAR(center.x, c.center.x, 1e-3f) << c.name;
        EXPECT_NEAR(center.y, c.center.y, 1e-3f) << c.name;
        // Without a frame the result stays in world coordinates.
        ExpectNear(RectTransformExtensions::TransformRect(element, c.inFrame ? frame : nullptr),
                   c.transformed, c.name);
    }
}

TEST_F(RectTransformExtensionsTest, DrawOutlinesTheRectInDevelopmentBuildsOnly) {
    RectTransformExtensions::Draw(Rect{0, 0, 2, 1}, engine::Color::red, frame);
#ifdef GAME_DEVELOPMENT
    const auto& lines = engine::Debug::Lines();
    ASSERT_EQ(lines.size(), 4u);
    // The far corner (2, 1) maps to (10 + 4, 20 + 2) = (14, 22). The outline goes up the left side
    // first, then along the top.
    const glm::vec3 corners[4] = {{10, 20, 0}, {10, 22, 0}, {14, 22, 0}, {14, 20, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].start, corners[i]) << i;
        // The modulo joins the last corner to the first, closing the outline with the fourth line.
        EXPECT_EQ(lines[i].end, corners[(i + 1) % 4]) << i;
        EXPECT_EQ(lines[i].color, engine::Color::red);
    }
#else
    // Other builds record no lines, so code must not rely on Draw having an effect.
    EXPECT_TRUE(engine::Debug::Lines().empty());
#endif
}

}  // namespace

/*
 * Drives the slider and the target-following cursor through a small real scene, calling the
 * slider's drag handler directly instead of going through input. The fixture builds camera, track
 * and fill, runs one frame so the slider can set itself up, and only then attaches the counters
 * that the tests read. Its drags begin as world points and reach the slider as screen pixels, so
 * those checks cover the conversion back to the track as well. The cursor needs none of this and
 * is moved by hand with chosen time steps.
 */
#include <gtest/gtest.h>

#include "GameTestFixture.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Graphic.h"
#include "engine/Log.h"
#include "engine/PointerEvents.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "minigames/core/MinigameSlider.h"

namespace {

// A slider whose track runs from (0, 0) to (10, 0) in the world, seen by an orthographic main camera, with
// a fill and a handle; finishes and progress reports are counted.
class MinigameSliderTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        engine::SceneObject* eye = engine::SceneObject::Create("Main Camera");
        eye->tag = "MainCamera";
        eye->GetTransform()->localPosition = {5, 0, -10};
        camera = eye->AddComponent<engine::Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 10;
        engine::SceneObject* object = engine::SceneObject::Create("Slider");
        slider = object->AddComponent<MinigameSlider>();
        slider->startRect = Point("Start", {0, 0, 0});
        slider->endRect = Point("End", {10, 0, 0});
        slider->handleRect = Point("Handle", {0, 0, 0});
        engine::SceneObject* fill = engine::SceneObject::Create("Fill", object->GetTransform());
        fill->AddComponent<engine::RectTransform>();
        slider->imageGaugeFill = fill->AddComponent<engine::Image>();
        slider->hideAnts = true;
        runtime->Step(0.02f);  // its first frame: the track and the start progress
        // Both callbacks are attached after the first frame, so nothing that frame does to the
        // progress is counted and the tests begin with both counters at 0.
        slider->Initialize([this] { ++finishes; });
        slider->OnProgressChange = [this](float) { ++reports; };
    }
    engine::RectTransform* Point(const char* name, glm::vec3 at) {
        engine::SceneObject* object = engine::SceneObject::Create(name, slider->GetTransform());
        object->GetTransform()->localPosition = at;
        return object->AddComponent<engine::RectTransform>();
    }
    // A drag with the finger over the world point (x, 3).
    void DragTo(float x) {
        // The point lies 3 above the track, yet progress comes out as x / 10: only the distance
        // along the track counts.
        engine::PointerEventData data;
        data.position = glm::vec2(camera->WorldToScreenPoint({x, 3, 0}));
        slider->OnDrag(data);
    }
    float HandleX() const { return slider->handleRect->GetTransform()->GetPosition().x; }

    engine::Camera* camera = nullptr;
    MinigameSlider* slider = nullptr;
    int finishes = 0;
    int reports = 0;
};

TEST_F(MinigameSliderTest, TheFinishRunsOnceAbove95PercentUntilInitializedAgain) {
    EXPECT_FLOAT_EQ(slider->progress, 0.5f) << "the start progress";
    DragTo(9.5f);
    EXPECT_NEAR(slider->progress, 0.95f, 1e-4f);
    EXPECT_EQ(finishes, 0) << "exactly 0.95 is not past it";
    // 14 is past the end: 14 / 10 = 1.4 is held at 1, and this is the drag that passes 0.95 and
    // runs the finish.
    DragTo(14.0f);
    EXPECT_FLOAT_EQ(slider->progress, 1.0f) << "clamped";
    EXPECT_NEAR(HandleX(), 10.0f, 1e-4f);
    EXPECT_FLOAT_EQ(slider->imageGaugeFill->fillAmount(), 1.0f);
    // Falling back to 0.5 and passing 0.95 again must not run the finish a second time. The four
    // reports are the four drags: 9.5, 14, 5 and 9.9.
    DragTo(5.0f);
    DragTo(9.9f);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(reports, 4);

    // Initialize puts the handle back and arms the finish; progress and fill stay until the next drag.
    slider->Initialize([this] { finishes += 10; });
    EXPECT_NEAR(HandleX(), 0.0f, 1e-4f);
    EXPECT_NEAR(slider->progress, 0.99f, 1e-4f);
    DragTo(10.0f);
    // 1 from the first callback plus 10 from the second; 12 would mean that the replaced callback
    // had run too.
    EXPECT_EQ(finishes, 11);
}

TEST_F(MinigameSliderTest, ANonInteractableSliderIgnoresDrags) {
    slider->IsInteractable(false);
    DragTo(10.0f);
    EXPECT_FLOAT_EQ(slider->progress, 0.5f);
    EXPECT_EQ(finishes + reports, 0);
}

TEST_F(MinigameSliderTest, OnAnOverlayCanvasTheFingerIsMeasuredInScreenPixels) {
    // The same track on an overlay canvas, from pixel 200 to pixel 800 of a row: the main camera above must
    // not measure the finger.
    engine::SceneObject* panel = engine::SceneObject::Create("Panel");
    panel->AddComponent<engine::RectTransform>();
    panel->AddComponent<engine::Canvas>();
    engine::SceneObject* object = engine::SceneObject::Create("OverlaySlider", panel->GetTransform());
    object->AddComponent<engine::RectTransform>();
    auto* overlay = object->AddComponent<MinigameSlider>();
    auto point = [&](const char* name, glm::vec3 at) {
        engine::SceneObject* child = engine::SceneObject::Create(name, object->GetTransform());
        auto* rect = child->AddComponent<engine::RectTransform>();
        // Sets the world position, where the fixture's Point sets a local one: on the overlay
        // canvas these numbers are pixels.
        child->GetTransform()->SetPosition(at);
        return rect;
    };
    overlay->startRect = point("Start", {200, 300, 0});
    overlay->endRect = point("End", {800, 300, 0});
    overlay->handleRect = point("Handle", {200, 300, 0});
    overlay->hideAnts = true;
    runtime->Step(0.02f);
    int done = 0;
    overlay->Initialize([&done] { ++done; });
    // The ends are read back from the scene, so the finger is placed relative to where the track
    // really lies; with ends at 200 and 800 the first drag is at 200 + 0.75 * 600 = 650.
    const float from = overlay->startRect->GetTransform()->GetPosition().x;
    const float to = overlay->endRect->GetTransform()->GetPosition().x;
    engine::PointerEventData data;
    data.position = {from + 0.75f * (to - from), 300.0f};
    overlay->OnDrag(data);
    EXPECT_NEAR(overlay->progress, 0.75f, 1e-3f);
    data.position = {to, 300.0f};
    overlay->OnDrag(data);
    EXPECT_EQ(done, 1) << "dragged to the track's end";
}

TEST_F(MinigameSliderTest, TheTrailGathersItsAntsOnceAndWarnsOfAWrongCount) {
    engine::SceneObject* row = engine::SceneObject::Create("Row", slider->GetTransform());
    engine::SceneObject* ant = engine::SceneObject::Create("Ant", row->GetTransform());
    // The row now holds five children, the ant and four extras, against a count of 3: the slider
    // keeps three and logs the mismatch.
    for (int i = 0; i < 4; ++i) engine::SceneObject::Create("Extra", row->GetTransform());
    auto* other = engine::SceneObject::Create("Other")->AddComponent<MinigameSlider>();
    other->ant = ant;
    other->antCount = 3;
    engine::LogCapture log;
    runtime->Step(0.02f);
    EXPECT_EQ(other->ants.size(), 3u);
    EXPECT_EQ(log.Count(engine::LogType::Error, "What ? wrong ants count"), 1);
}

TEST(MiniGameCursor, MovesAtItsSpeedLandsWithinAStepAndRestsNearTheTarget) {
    engine::Runtime runtime;
    engine::Transform* moved = engine::SceneObject::Create("Cursor")->GetTransform();
    moved->localPosition = {0, 0, 2};
    MiniGameCursor cursor;
    cursor.transform = moved;
    cursor.speed = 4.0f;
    cursor.Init();
    cursor.SetTargetPosition({3, 0, 9});
    EXPECT_EQ(cursor.target, glm::vec3(3, 0, 2)) << "the cursor keeps its depth";
    // A step is 4 * 0.5 = 2: the first goes from 0 to 2, the second has only 1 left and stops on 3
    // instead of overshooting to 4.
    cursor.Update(0.5f);
    EXPECT_FLOAT_EQ(moved->localPosition.x, 2.0f);
    cursor.Update(0.5f);
    EXPECT_FLOAT_EQ(moved->localPosition.x, 3.0f) << "within a step it lands";
    cursor.SetTargetPosition({3.005f, 0, 0});
    cursor.Update(0.5f);
    EXPECT_FLOAT_EQ(moved->localPosition.x, 3.0f) << "0.005 away it stays";
    // The jump takes x and y at once, without an Update, and leaves the depth at 2, not 7.
    cursor.SetDirectPosition({-1, 1, 7});
    EXPECT_EQ(moved->localPosition, glm::vec3(-1, 1, 2));
}

}  // namespace

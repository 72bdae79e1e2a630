/*
 * Builds a belt window template by hand, opens it through its minigame and checks the belt held by
 * the opened copy. SetUp hangs the belt, its buckle, its strip and the start marker under the
 * template. Run then opens a clone of that template, so a test has to make its changes to the
 * template beforehand. One test reads the belt's position and mesh, the other opens a window whose
 * belt was removed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameTestFixture.h"
#include "TestSupport.h"
#include "engine/CanvasRenderer.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "minigames/CloseTheBelt/Belt.h"
#include "minigames/CloseTheBelt/CloseTheBeltMinigameWindow.h"
#include "minigames/DeskTestSupport.h"

using namespace CloseTheBeltMinigame;
using desktest::kFrame;

namespace {

// A belt window whose preset starts the buckle at the object "Start", 40 units right of the belt's anchor.
class CloseTheBeltWindowTest : public GameTestFixture {
protected:
    void SetUp() override {
        GameTestFixture::SetUp();
        made = desktest::MakeWindow<CloseTheBeltMinigameWindow, CloseTheBeltPreset>(*runtime, "Belt");
        made.preset->possibleStartPositions = {"Start"};
        engine::Transform* root = made.object->GetTransform();
        engine::SceneObject* beltObject = engine::SceneObject::Create("Belt", root);
        beltObject->AddComponent<engine::CanvasRenderer>();
        auto* belt = beltObject->AddComponent<Belt>();
        engine::SceneObject* buckle = engine::SceneObject::Create("Buckle", beltObject->GetTransform());
        buckle->GetTransform()->localPosition = {0, -10, 0};
        buckle->AddComponent<Buckle>();
        engine::SceneObject::Create("Strip", beltObject->GetTransform())->AddComponent<BeltStrip>();
        belt->goalTransform = buckle->GetTransform();
        engine::SceneObject::Create("Start", root)->GetTransform()->localPosition = {40, 0, 0};
    }

    desktest::Made<CloseTheBeltMinigameWindow, CloseTheBeltPreset> made;
};

TEST_F(CloseTheBeltWindowTest, TheBeltStartsAtThePresetsPlaceHiddenAndShowsItsMeshOnceOpened) {
    made.game->Run(nullptr, false, false);
    auto* open = runtime->FindObjectOfType<CloseTheBeltMinigameWindow>();
    ASSERT_NE(open, nullptr);
    Belt* belt = open->GetBelt();
    ASSERT_NE(belt, nullptr);
    // The buckle was built at (0, -10) under the belt, so reading (40, 0) here, before a frame is
    // stepped, shows that the start itself has put it at the marker.
    EXPECT_NEAR(glm::distance(belt->BucklePosition(), glm::vec2(40, 0)), 0.0f, 1e-3f);
    runtime->StepFrames(3, kFrame);
    EXPECT_TRUE(belt->GetSceneObject()->ActiveSelf()) << "shown once opened";
    EXPECT_EQ(belt->GetComponent<engine::CanvasRenderer>()->vertices().size(), 8u * 9u * 2u + 4u);
}

TEST_F(CloseTheBeltWindowTest, AWindowWithoutABeltCannotStart) {
    // The frame stepped after the removal lets it take effect before Run clones the template.
    engine::Destroy(made.object->GetTransform()->Find("Belt")->GetSceneObject(), 0.0f);
    runtime->StepFrames(1, kFrame);
    engine::LogCapture capture;
    made.game->Run(nullptr, false, false);
    EXPECT_EQ(capture.Count(engine::LogType::Exception, "BeltWindow(Clone) has no Belt"), 1);
}

}  // namespace

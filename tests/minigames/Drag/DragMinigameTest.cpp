#include <gtest/gtest.h>

#include "engine/Collider2D.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "minigames/Drag/DragTestSupport.h"

using namespace DragMiniGame;

namespace {

class DragTest : public dragtest::DragFixture<DragMinigameWindow> {};

TEST_F(DragTest, OneItemEndsAfterOneCorrectDropWithHeartsForTheTimeLeft) {
    AddItem("Stamp");
    DragMinigameWindow* open = Play();
    ASSERT_NE(open, nullptr);
    std::vector<DragDraggable*> items = Waiting(open);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0]->GetTransform()->localPosition, glm::vec3(-300, -200, 0));
    DropAt(items[0], ReceiverAt(open, {30, 40}));
    EXPECT_TRUE(Waiting(open).empty());
    EXPECT_EQ(items[0]->GetTransform()->GetParent(), open->commonDragReceiver->GetTransform());
    ASSERT_EQ(progress.size(), 1u);
    EXPECT_EQ(progress[0], nullptr) << "progress names no minigame";
    runtime->StepFrames(6, dragtest::kFrame);
    EXPECT_EQ(successes, std::vector<int>{2});
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(game->FinalScore, 20);
    EXPECT_EQ(runtime->FindObjectOfType<DragMinigameWindow>(), nullptr);
}

TEST_F(DragTest, PlacementTakesTheFinalMarkAndLeavesTheContainer) {
    AddItem("A");
    AddItem("B");
    DragMinigameWindow* open = Play();
    DragDraggable* second = Waiting(open)[1];
    EXPECT_EQ(second->GetTransform()->localPosition, glm::vec3(-100, -200, 0));
    DropAt(second, ReceiverAt(open));
    EXPECT_EQ(Waiting(open).size(), 1u);
    EXPECT_FALSE(open->CheckEnd());
    // The final mark as a local place under the container, kept in the world as it moved to the receiver.
    const glm::vec3 expected = open->objectContainer->GetTransform()->TransformPoint({0, 200, 0});
    EXPECT_NEAR(glm::distance(second->GetTransform()->GetPosition(), expected), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::degrees(glm::angle(second->GetTransform()->localRotation)), 20.0f, 1e-3f);
    EXPECT_EQ(successes.size(), 0u);
}

struct OverlapCase {
    const char* name;
    glm::vec2 offset;  // of the item's centre from the receiver's
    bool colliders;    // a box collider on both, of the rectangles' sizes less 20
    bool placed;
};

TEST_F(DragTest, ADropCountsByOverlapOfRectanglesOrOfCollidersWhenBothHaveOne) {
    // Receiver 200 x 200, item 100 x 100: the rectangles touch at 150 apart; the colliders (180 and 80)
    // touch at 130.
    const OverlapCase cases[] = {
        {"partly over", {140, 0}, false, true},
        {"rectangles touching", {150, 0}, false, false},
        {"rectangles apart", {0, 151}, false, false},
        {"boxes touching", {130, 0}, true, true},
        {"rectangles overlap, boxes apart", {140, 0}, true, false},
    };
    for (const OverlapCase& c : cases) {
        SCOPED_TRACE(c.name);
        preset->items.clear();
        DragDraggable* itemTemplate = AddItem("Piece");
        engine::BoxCollider2D* receiverBox = nullptr;
        if (c.colliders) {
            itemTemplate->GetSceneObject()->AddComponent<engine::BoxCollider2D>()->size = {80, 80};
            receiverBox = window->commonDragReceiver->GetSceneObject()->AddComponent<engine::BoxCollider2D>();
            receiverBox->size = {180, 180};
        }
        DragMinigameWindow* open = Play();
        DragDraggable* item = Waiting(open)[0];
        DropAt(item, ReceiverAt(open, c.offset));
        EXPECT_EQ(Waiting(open).empty(), c.placed);
        if (!c.placed) {
            EXPECT_TRUE(item->IsReturning());
        }
        open->OnGameFinished();
        runtime->StepFrames(4, dragtest::kFrame);
        if (receiverBox) engine::DestroyImmediate(receiverBox);
    }
}

TEST_F(DragTest, AMissedDropFliesBackAndGrabbingItStopsTheReturnWhereItIs) {
    DragDraggable* itemTemplate = AddItem("Stamp");
    itemTemplate->goBackTime = 400;
    DragMinigameWindow* open = Play();
    DragDraggable* item = Waiting(open)[0];
    const glm::vec3 start = item->GetTransform()->localPosition;
    DropAt(item, ReceiverAt(open, {400, 0}));
    runtime->StepFrames(3, dragtest::kFrame);
    ASSERT_TRUE(item->IsReturning());
    const glm::vec3 midway = item->GetTransform()->localPosition;
    EXPECT_NE(midway, start);
    engine::PointerEventData data;  // over nothing: the object stays where the pointer meets no plane
    item->OnBeginDrag(data);
    item->OnDrag(data);
    EXPECT_FALSE(item->IsReturning());
    runtime->StepFrames(10, dragtest::kFrame);
    EXPECT_EQ(item->GetTransform()->localPosition, midway);
    item->OnEndDrag(data);  // missed again: back to the start exactly
    runtime->StepFrames(12, dragtest::kFrame);
    EXPECT_EQ(item->GetTransform()->localPosition, start);
    EXPECT_EQ(progress.size(), 0u);
}

TEST_F(DragTest, BeforeTheDraggingPhaseAndForTheRightButtonNothingMoves) {
    AddItem("Stamp");
    SetPhases("DragDraggingState", "DragVictoryState", 5.0f);
    DragMinigameWindow* open = Play();
    DragDraggable* item = Waiting(open)[0];
    DropAt(item, ReceiverAt(open));
    EXPECT_EQ(Waiting(open).size(), 1u) << "the no-op drop places nothing";
    EXPECT_FALSE(item->IsReturning());
    runtime->StepFrames(100, dragtest::kFrame);  // into the dragging phase
    item->GetTransform()->localPosition = item->StartPosition();
    DropAt(item, ReceiverAt(open), engine::PointerButton::Secondary);
    EXPECT_EQ(Waiting(open).size(), 1u) << "the right button is ignored";
    DropAt(item, ReceiverAt(open));
    EXPECT_TRUE(Waiting(open).empty());
}

TEST_F(DragTest, AHiddenOnDropObjectStillCountsAsPlaced) {
    AddItem("Ink")->hideOnDrop = true;
    DragMinigameWindow* open = Play();
    DragDraggable* item = Waiting(open)[0];
    DropAt(item, ReceiverAt(open));
    EXPECT_FALSE(item->GetSceneObject()->ActiveSelf());
    runtime->StepFrames(6, dragtest::kFrame);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(successes.size(), 1u);
}

TEST_F(DragTest, ItemsBeyondTheMarksAreAnErrorLineAndAreNotLaidOut) {
    for (int i = 0; i < 6; ++i) AddItem("Stamp");
    engine::LogCapture log;
    DragMinigameWindow* open = Play();
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(log.Count(engine::LogType::Error, "StampPreset lists 6 items"), 1);
    EXPECT_EQ(Waiting(open).size(), 4u);
}

TEST_F(DragTest, AWindowWithoutContainerFailsItsStartAndEndsThePlay) {
    window->objectContainer = nullptr;
    AddItem("Stamp");
    int failed = 0;
    KTN::GameEventSystem::Events().miniGameFailed.AddListener(KTN::Listener::Of([&](MiniGame*) { ++failed; }),
                                                              this);
    engine::LogCapture log;
    EXPECT_EQ(Play(), nullptr);
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(log.Contains("has no object container"));
}

TEST_F(DragTest, APointerDraggedAcrossTheScreenCarriesTheObjectOntoTheReceiver) {
    DragDraggable* itemTemplate = AddItem("Stamp");
    itemTemplate->blinkBeforeDrag = true;
    itemTemplate->blinkColorFrom = engine::Color::white;
    itemTemplate->blinkColorTo = engine::Color::red;
    DragMinigameWindow* open = Play();
    DragDraggable* item = Waiting(open)[0];
    EXPECT_TRUE(item->IsBlinking());
    const auto screenOf = [](engine::Transform* t) {
        const engine::Rect r = KTN::RectTransformExtensions::ConvertFromScreenUIOverlayToScreenCoordinates(
            t->GetComponent<engine::RectTransform>());
        return r.center();
    };
    const glm::vec2 from = screenOf(item->GetTransform());
    const glm::vec2 to = screenOf(open->commonDragReceiver->GetTransform());
    engine::Input& input = runtime->GetInput();
    input.InjectPointerDown(from);
    runtime->StepFrames(1, dragtest::kFrame);
    for (int step = 1; step <= 8; ++step) {
        input.InjectPointerMove(from + (to - from) * (step / 8.0f));
        runtime->StepFrames(1, dragtest::kFrame);
    }
    EXPECT_FALSE(item->IsBlinking());
    EXPECT_EQ(item->GetComponent<engine::Image>()->color, engine::Color::white) << "the resting colour";
    input.InjectPointerUp(to);
    runtime->StepFrames(1, dragtest::kFrame);
    EXPECT_TRUE(Waiting(open).empty());
    EXPECT_EQ(progress.size(), 1u);
}

}  // namespace

/*
 * Plays two variants of the drag minigame, one with a shared receiver and picture stages, one with
 * a slot for each item. Both fixtures prepare the window held by DragFixture, and a test adds its
 * items and flags before Play, which returns the open window that the checks read. Drops then go
 * through DropAt, and StepFrames moves time on so that delayed victories and closings can be seen.
 * Counters and lists filled by events, such as successes and finished, show what was reported and
 * how often.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/Log.h"
#include "minigames/CocktailBlend/CocktailBlendMinigameWindow.h"
#include "minigames/Drag/DragTestSupport.h"
#include "minigames/RestockShelf/RestockShelfMinigameWindow.h"

using namespace DragMiniGame;

namespace {

// A blender of two fill stages with a disabled animator, an animated hint and a hint text.
class CocktailBlendTest : public dragtest::DragFixture<CocktailBlendGame::CocktailBlendMinigameWindow> {
protected:
    void SetUp() override {
        DragFixture::SetUp();
        engine::SceneObject* object = window->GetSceneObject();
        // Two stages against the three fruits of the first test, so its second drop already runs
        // past the list.
        for (const char* stage : {"Empty", "Half"})
            window->blenderStates.push_back(Child(stage, object, {0, 0}));
        window->animatedHint = Child("Hint", object, {0, 0});
        // Hidden here, so finding it active in the open window shows that the play turned it on.
        // The blender's animator starts disabled for the same reason.
        window->animatedHint->SetActive(false);
        engine::SceneObject* blender = Child("Blender", object, {0, 200});
        window->tutorialArrowAnchor = minigametest::Rect(blender, {10, 10});
        window->blenderAnimator = blender->AddComponent<engine::Animator>();
        window->blenderAnimator->SetEnabled(false);
        window->hintInfo.HintText = "minigame.blend.hint";
        KTN::GameEventSystem::Events().closeMinigameHint.AddListener(
            KTN::Listener::Of([this] { ++hintsClosed; }), this);
        KTN::GameEventSystem::Events().requestMinigameHint.AddListener(
            KTN::Listener::Of([this](MinigameHintInfo*) { ++hintsShown; }), this);
    }
    bool StageShown(CocktailBlendGame::CocktailBlendMinigameWindow* open, size_t i) const {
        return open->blenderStates[i]->ActiveSelf();
    }
    int hintsClosed = 0;
    int hintsShown = 0;
};

TEST_F(CocktailBlendTest, DropsBeyondTheStagesKeepTheLastAndTheBlenderRunsASecondBeforeVictory) {
    for (int i = 0; i < 3; ++i) AddItem("Fruit");
    auto* open = Play();
    EXPECT_TRUE(open->animatedHint->ActiveSelf());
    EXPECT_EQ(hintsShown, 1);
    EXPECT_TRUE(StageShown(open, 0));
    EXPECT_FALSE(StageShown(open, 1));
    std::vector<DragDraggable*> items = Waiting(open);
    // The stage follows the number of drops. After one drop stage 1 shows; after the second
    // currentBlenderState is 2, beyond the last index 1, and stage 1 has to stay lit instead of
    // leaving no picture at all.
    DropAt(items[0], ReceiverAt(open));
    EXPECT_FALSE(open->animatedHint->ActiveSelf()) << "the first drag hides the animated hint";
    EXPECT_EQ(hintsClosed, 1);
    EXPECT_TRUE(StageShown(open, 1));
    DropAt(items[1], ReceiverAt(open));
    EXPECT_EQ(open->currentBlenderState, 2);
    EXPECT_FALSE(StageShown(open, 0));
    EXPECT_TRUE(StageShown(open, 1)) << "past the last stage the last stays";
    // Read before the last drop, so the later comparison covers the drop itself as well as the 0.9
    // s after it.
    const int timeLeft = open->GetTimeLeft();
    DropAt(items[2], ReceiverAt(open));
    EXPECT_TRUE(StageShown(open, 1));
    EXPECT_TRUE(open->blenderAnimator->IsEnabled());
    EXPECT_TRUE(open->stopUpdate) << "the timer stops at the last drop";
    for (DragDraggable* item : items) EXPECT_FALSE(item->GetSceneObject()->ActiveSelf());
    runtime->StepFrames(18, dragtest::kFrame);  // 0.9 s
    EXPECT_TRUE(successes.empty());
    EXPECT_EQ(open->GetTimeLeft(), timeLeft);
    // Together 26 frames of 0.05 s, 1.3 s since the last drop and so past the one-second run.
    runtime->StepFrames(8, dragtest::kFrame);
    EXPECT_EQ(successes, std::vector<int>{2});
    EXPECT_EQ(finished, 1);
}

TEST_F(CocktailBlendTest, AnIngredientStopsJumpingAtAGrabAndJumpsAgainOnlyAfterItsReturn) {
    using CocktailBlendGame::CocktailBlendDraggable;
    auto* fruit = AddItem<CocktailBlendDraggable>("Fruit");
    engine::SceneObject* jumping = Child("Jump", fruit->GetSceneObject(), {0, 0});
    fruit->jumpAnimator = jumping->AddComponent<engine::Animator>();
    fruit->jumpAnimator->SetEnabled(false);
    SetPhases("DragDraggingState", "DragVictoryState", 5.0f);  // the dragging phase comes late
    auto* open = Play();
    // Waiting gives the base type. The cast also proves that the open window kept the derived
    // item, and the ASSERT ends the test before a null is used.
    auto* item = dynamic_cast<CocktailBlendDraggable*>(Waiting(open)[0]);
    ASSERT_NE(item, nullptr);
    EXPECT_TRUE(item->jumpAnimator->IsEnabled()) << "jumps once laid out";
    engine::PointerEventData data;
    // Called on the item itself while the late dragging phase has not begun, so the grab is
    // refused and yet has to stop the jump.
    item->OnBeginDrag(data);
    EXPECT_FALSE(item->jumpAnimator->IsEnabled()) << "also for a grab that is refused";
    item->OnBack();
    EXPECT_TRUE(item->jumpAnimator->IsEnabled());
}

// Items of 100 x 100 with a 120 x 120 slot of their own each.
class RestockShelfTest : public dragtest::DragFixture<RestockShelfMiniGame::RestockShelfMinigameWindow,
                                                      RestockShelfMiniGame::RestockShelfDraggableContainer> {
protected:
    void SetUp() override {
        DragFixture::SetUp();
        // Takes away the shared target, which leaves the items' own slots as the places to drop
        // on.
        engine::DestroyImmediate(window->commonDragReceiver->GetSceneObject());
        SetPhases("RestockShelfDraggingState", "RestockShelfVictoryState");
    }
    DragDraggable* AddShelfItem(const char* name) {
        DragDraggable* item = AddItem(name);
        engine::SceneObject* slot = Child("Slot", item->GetSceneObject(), {0, 0});
        minigametest::Rect(slot, {120, 120});
        item->dragReceiver = slot->AddComponent<DragReceiver>();
        return item;
    }
    // A world position, as DropAt needs it. Layout reads the local x instead, to compare it with
    // the marks.
    glm::vec3 SlotOf(DragDraggable* item) const { return item->Receiver()->GetTransform()->GetPosition(); }
    // The slots' local x positions and the items' final rotations (in degrees), in item order.
    std::vector<std::pair<float, float>> Layout(RestockShelfMiniGame::RestockShelfMinigameWindow* open) {
        // glm::angle gives radians, hence the conversion, and only the size of the turn, so its
        // axis is not part of the result.
        std::vector<std::pair<float, float>> out;
        for (DragDraggable* item : Waiting(open))
            out.emplace_back(item->Receiver()->GetTransform()->localPosition.x,
                             glm::degrees(glm::angle(item->FinalRotation())));
        return out;
    }
};

TEST_F(RestockShelfTest, EachItemGoesOnlyOnItsOwnSlotAndTheLastOneWins) {
    for (int i = 0; i < 4; ++i) AddShelfItem("Jar");
    auto* open = Play();
    std::vector<DragDraggable*> items = Waiting(open);
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0]->Receiver()->GetTransform()->GetParent(), open->GetTransform())
        << "slots leave the items";
    // Another item's slot is tried first, while all four items wait. The four progress entries at
    // the end show that this refused drop added none.
    DropAt(items[0], SlotOf(items[3]));
    EXPECT_EQ(Waiting(open).size(), 4u);
    EXPECT_TRUE(items[0]->IsReturning()) << "another item's slot sends it back";
    for (DragDraggable* item : items) {
        // Checked before each drop, so a win reported after the first, second or third item fails
        // here.
        EXPECT_TRUE(successes.empty());
        DropAt(item, SlotOf(item));
    }
    EXPECT_TRUE(Waiting(open).empty());
    EXPECT_EQ(progress.size(), 4u);
    runtime->StepFrames(6, dragtest::kFrame);
    EXPECT_EQ(successes, std::vector<int>{2});
    EXPECT_EQ(finished, 1);
}

TEST_F(RestockShelfTest, ShuffledSlotsChangePlacesBetweenPlaysAndRotationsStayWithTheirIndex) {
    for (int i = 0; i < 4; ++i) AddShelfItem("Jar");
    preset->randomizeFinalPosition = true;
    // Four marks have 24 orders. If each were equally likely, six plays would all agree about once
    // in 8 million runs, so more than one order is a fair thing to expect.
    std::set<std::vector<float>> orders;
    for (int play = 0; play < 6; ++play) {
        auto* open = Play();
        std::vector<float> xs;
        const auto layout = Layout(open);
        for (size_t i = 0; i < layout.size(); ++i) {
            xs.push_back(layout[i].first);
            // Rotations run 10, 20, 30, 40 degrees by item index, whichever x the item drew. The
            // tolerance absorbs the rounding of the way through a quaternion.
            EXPECT_NEAR(layout[i].second, 10.0f * (i + 1), 1e-3f) << "item " << i;
        }
        std::vector<float> sorted = xs;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (std::vector<float>{-50, 0, 50, 100})) << "every final mark once";
        orders.insert(xs);
        // Ends this play and gives the window a few frames to close before the next Play.
        open->OnGameFinished();
        runtime->StepFrames(4, dragtest::kFrame);
    }
    EXPECT_GT(orders.size(), 1u);
}

TEST_F(RestockShelfTest, DraggingLeavesAShowingHintOpen) {
    AddShelfItem("Jar");
    int closed = 0;
    KTN::GameEventSystem::Events().closeMinigameHint.AddListener(KTN::Listener::Of([&] { ++closed; }), this);
    auto* open = Play();
    DragDraggable* item = Waiting(open)[0];
    // 500 to the side of a slot 120 wide is a clear miss: the item is dragged but not placed, and
    // unlike at the blender the drag closes no hint.
    DropAt(item, SlotOf(item) + glm::vec3(500, 0, 0));
    EXPECT_EQ(closed, 0);
}

}  // namespace

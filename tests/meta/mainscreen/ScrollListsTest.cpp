/*
 * Checks the scrolling parts of the menus: a horizontal item list that steps by item or by page,
 * the swipe between the main screen's positions, an item that magnifies on a tap, and the edge
 * masks of a vertical list. A shared fixture builds a canvas, a view and its content, and the
 * tests attach the component they need to these objects. Moves run over time, so a test starts
 * one, steps enough frames to outlast it and then reads the content's x. State that changes at
 * once, such as a block or the centred item, is checked before any frame is stepped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameTestFixture.h"
#include "app/ui/HorizontalScroll.h"
#include "app/ui/ScrollObject.h"
#include "engine/Canvas.h"
#include "engine/CanvasGroup.h"
#include "engine/Graphic.h"
#include "engine/Layout.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Transform.h"
#include "meta/mainscreen/MainScreenScroll.h"
#include "meta/mainscreen/ScrollMagnifier.h"
#include "meta/mainscreen/ScrollMask.h"

using engine::RectTransform;
using engine::SceneObject;

namespace {

// A canvas with a 400 x 200 view; lists of items 100 wide with 10 of spacing (c = 110), moves of 0.2 s.
class ScrollListsTest : public GameTestFixture {
protected:
    // One step of the list: a cell of 100 plus the spacing of 10. Expected offsets are written as
    // multiples of it.
    static constexpr float c = 110.0f;

    void SetUp() override {
        GameTestFixture::SetUp();
        root = SceneObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<engine::Canvas>()->UpdateRect();
        view = Element("View", root, {400, 200}, {0.5f, 0.5f});
        // With unrestricted movement the view itself does not limit the content, so the offsets
        // read by X() come from the component under test.
        view->AddComponent<engine::ScrollView>()->movementType =
            engine::ScrollView::MovementType::Unrestricted;
        // The anchor and pivot sit at the left edge, so x 0 puts the content's start at the view's
        // start and scrolling forward makes x negative.
        content = Element("Content", view, {0, 200}, {0.0f, 0.5f});
        view->GetComponent<engine::ScrollView>()->content = content->GetComponent<RectTransform>();
    }
    // Builds the list with its grid and `count` items, and wires the fields before Init() receives
    // the items. The grid and the scroll are added to shared objects, so a test that calls this
    // twice has to remove both in between.
    HorizontalScroll* Horizontal(int count) {
        auto* grid = content->AddComponent<engine::GridLayout>();
        grid->cellSize = {100, 200};
        grid->spacing = {10, 0};
        auto* scroll = view->AddComponent<HorizontalScroll>();
        scroll->ScrollRect = view->GetComponent<engine::ScrollView>();
        scroll->GridLayoutGroup = grid;
        scroll->DragRect = content->GetComponent<RectTransform>();
        scroll->Grid = content;
        scroll->ScrollSpeed = 0.2f;
        scroll->Center = Element("Center", view, {10, 10}, {0.0f, 0.5f})->GetComponent<RectTransform>();
        std::vector<ScrollObject*> items;
        for (int i = 0; i < count; ++i) {
            auto* item = Element("Item" + std::to_string(i), content, {100, 200}, {0.0f, 0.5f})
                             ->AddComponent<ScrollObject>();
            item->RectTransform = item->GetSceneObject()->GetComponent<RectTransform>();
            items.push_back(item);
        }
        scroll->Init(items);
        return scroll;
    }
    SceneObject* Element(const std::string& name, SceneObject* parent, glm::vec2 size, glm::vec2 anchor) {
        SceneObject* object = SceneObject::Create(name, parent->GetTransform());
        auto* rect = object->AddComponent<RectTransform>();
        // Anchors and pivot share one point, so an anchored position of zero puts that point of
        // the element on the same point of its parent.
        rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
        rect->sizeDelta = size;
        return object;
    }
    void Frames(int count, float frame = 0.02f) { runtime->StepFrames(count, frame); }
    float X() const { return content->GetComponent<RectTransform>()->anchoredPosition().x; }

    SceneObject* root = nullptr;
    SceneObject* view = nullptr;
    SceneObject* content = nullptr;
};

TEST_F(ScrollListsTest, AListCentresItsOnlyItemOrElseTheSecond) {
    // One item leaves no choice but Id 0; with four, the list starts on Id 1. The content's width
    // follows the count: 110 for one item and 440 for four.
    for (const auto& [count, centred] : {std::pair{1, 0}, {4, 1}}) {
        HorizontalScroll* scroll = Horizontal(count);
        ASSERT_NE(scroll->CenterObject.Get(), nullptr);
        EXPECT_EQ(scroll->CenterObject->Id, centred) << count;
        EXPECT_FLOAT_EQ(scroll->DragRect->sizeDelta.x, count * c);
        // The items, the scroll and its grid go before the next round, since Horizontal() adds new
        // ones to the same objects.
        scroll->DeleteAll();
        engine::DestroyImmediate(scroll);
        engine::DestroyImmediate(content->GetComponent<engine::GridLayout>());
    }
}

TEST_F(ScrollListsTest, ItemPositionsWithAndWithoutFocusOnBorder) {
    HorizontalScroll* scroll = Horizontal(5);
    // With the border rule, item i rests at -(i - 1) * c, kept between 0 and -2 * c: items 0 and 1
    // share the start and items 3 and 4 share the end, so no empty space shows beyond the list.
    // Without it, item i simply rests at -i * c, and the fifth item reaches -440.
    for (const auto& [focus, positions] : {std::pair{true, std::vector<float>{0, 0, -c, -2 * c, -2 * c}},
                                           {false, std::vector<float>{0, -c, -2 * c, -3 * c, -4 * c}}}) {
        scroll->FocusOnBorder = focus;
        scroll->ResetItems();
        EXPECT_EQ(scroll->GridXPosition, positions) << "FocusOnBorder " << focus;
    }
    EXPECT_EQ(scroll->pages.size(), 2u);
    // Three items make a page, so five items need two pages; the second begins at item 3 with a
    // shift of 3 * 110 - 5 = 325.
    EXPECT_FLOAT_EQ(scroll->pages[1].PageShift, 3 * c - 5.0f);
}

// Filled again with fewer items, the list keeps its page number until a frame looks: a step back from
// there is refused rather than read from a page the list no longer has.
TEST_F(ScrollListsTest, APageStepFromAPagePastTheListIsRefused) {
    HorizontalScroll* scroll = Horizontal(7);  // pages at items 0, 3 and 6
    scroll->MovePage(true);
    scroll->MovePage(true);
    ASSERT_EQ(scroll->currentPage, 2);
    std::vector<ScrollObject*> two{scroll->ScrollObjects[0].Get(), scroll->ScrollObjects[1].Get()};
    scroll->Init(two);
    ASSERT_EQ(scroll->pages.size(), 1u);
    const float before = X();
    scroll->MovePage(false);
    // currentPage is still 2 while the list has one page, at index 0. A step back would aim for
    // index 1, which does not exist either, so neither the number nor the content may move.
    EXPECT_EQ(scroll->currentPage, 2);
    EXPECT_FLOAT_EQ(X(), before);
}

TEST_F(ScrollListsTest, AnArrowDuringAMoveIsIgnoredByItemStepsButNotByPages) {
    HorizontalScroll* scroll = Horizontal(7);  // pages at items 0, 3 and 6
    // The list would start on its second item; the test puts the first one in the centre so that
    // one step leads to Id 1.
    scroll->CenterObject = scroll->ScrollObjects[0];
    scroll->MoveScroll(true);
    EXPECT_TRUE(scroll->IsBlocked());
    EXPECT_EQ(scroll->CenterObject->Id, 1);
    scroll->MoveScroll(true);
    scroll->MoveScroll(true, 3);
    EXPECT_EQ(scroll->CenterObject->Id, 1) << "ignored while the first move runs";
    scroll->MovePage(true);
    EXPECT_EQ(scroll->currentPage, 1) << "a page move is not blocked";
    // 15 frames of 0.02 s are 0.3 s, longer than the 0.2 s a move takes.
    Frames(15);
    EXPECT_FALSE(scroll->IsBlocked());
    // The page's shift is 330 - 5 = 325 and the move goes 6 units further, so the content ends at
    // -331. Ending there also shows that the page move replaced the item move still in progress.
    EXPECT_FLOAT_EQ(X(), -(3 * c - 5.0f + 5.0f + 1.0f)) << "the page move was started last";
    scroll->itemsRightWindowAmount = 1;
    // The list has another page at index 2, so it is the single item left in the right window that
    // stops this step.
    scroll->MovePage(true);
    EXPECT_EQ(scroll->currentPage, 1) << "the last page stays on the right";
}

// The main-screen scroll between a level screen at x 0 and a chapter screen at x -400.
class MainScreenScrollTest : public ScrollListsTest {
protected:
    void SetUp() override {
        ScrollListsTest::SetUp();
        scroll = root->GetTransform()->GetSceneObject()->AddComponent<MainScreenScroll>();
        scroll->scrollRect = view->GetComponent<engine::ScrollView>();
        scroll->contentTransform = content->GetComponent<RectTransform>();
        // Each entry pairs a content position with its lock flag. The third position is the locked
        // one, used to check that a lock stops dragging.
        scroll->contentPositions = {{{0, 0}, false}, {{-400, 0}, false}, {{-800, 0}, true}};
        levels = Element("Levels", root, {10, 10}, {0.5f, 0.5f})->AddComponent<engine::CanvasGroup>();
        chapters = Element("Chapters", root, {10, 10}, {0.5f, 0.5f})->AddComponent<engine::CanvasGroup>();
        scroll->levelsHudCanvasGroups = {levels};
        scroll->chaptersHudCanvasGroups = {chapters};
        // One frame lets the new components start before a test uses them.
        Frames(1);
    }
    // A drag of `distance` units to the left that lasts `seconds`.
    void Swipe(float distance, float seconds) {
        // The event data stays at its defaults throughout; the drag consists of the frames that
        // pass and the content moved by hand just before the release.
        engine::PointerEventData data;
        scroll->OnBeginDrag(data);
        scroll->OnDrag(data);
        // Adding 0.5 rounds to the nearest frame, since a plain cast could lose one: 0.4 s gives
        // 20 frames and 0.2 s gives 10.
        Frames(static_cast<int>(seconds / 0.02f + 0.5f));
        content->GetComponent<RectTransform>()->SetAnchoredPosition({X() - distance, 0});
        scroll->OnEndDrag(data);
        // 60 frames are 1.2 s, enough for the content to settle on the chosen position.
        Frames(60);
    }

    MainScreenScroll* scroll = nullptr;
    engine::CanvasGroup* levels = nullptr;
    engine::CanvasGroup* chapters = nullptr;
};

TEST_F(MainScreenScrollTest, AFastSwipeMovesOnePositionAndASlowOneReturns) {
    // Both swipes cover 150 of the 400 units between positions, less than half way, so the
    // duration alone decides: 0.4 s is too slow and returns, 0.2 s moves on by one.
    Swipe(150, 0.4f);
    EXPECT_EQ(scroll->CurrentPositionIndex(), 0);
    EXPECT_FLOAT_EQ(X(), 0.0f);
    EXPECT_FLOAT_EQ(levels->alpha, 1.0f);
    Swipe(150, 0.2f);
    EXPECT_EQ(scroll->CurrentPositionIndex(), 1);
    EXPECT_FLOAT_EQ(X(), -400.0f);
    // The fade values are not limited to the range 0 to 1: at the second position the level group
    // stands at -1 and the chapter group at 3. Raycasts must be off for the hidden group, or it
    // would still catch taps.
    EXPECT_FLOAT_EQ(levels->alpha, -1.0f);
    EXPECT_FALSE(levels->blocksRaycasts);
    EXPECT_FLOAT_EQ(chapters->alpha, 3.0f);
    EXPECT_TRUE(chapters->blocksRaycasts);
}

TEST_F(MainScreenScrollTest, ALockedPositionStopsDraggingUntilTheNextLerp) {
    scroll->LerpToPosition(5);  // clamped to the last, locked position
    Frames(60);
    EXPECT_EQ(scroll->CurrentPositionIndex(), 2);
    EXPECT_TRUE(scroll->IsLocked());
    EXPECT_FALSE(view->GetComponent<engine::ScrollView>()->IsEnabled());
    // The helper moves the content itself even while the view is disabled, so the index is what
    // shows that the drag was ignored.
    Swipe(150, 0.2f);
    EXPECT_EQ(scroll->CurrentPositionIndex(), 2) << "drags are ignored";
    scroll->LerpToPosition(1);
    // The lock is lifted as soon as the new move starts, not when it arrives, so this is checked
    // before any frame runs.
    EXPECT_FALSE(scroll->IsLocked());
    EXPECT_TRUE(view->GetComponent<engine::ScrollView>()->IsEnabled());
    Frames(60);
    EXPECT_FLOAT_EQ(X(), -400.0f);
}

TEST_F(ScrollListsTest, AMagnifiedItemLeavesTheGridOnTopAndComesBackToItsPlace) {
    auto* grid = content->AddComponent<engine::GridLayout>();
    SceneObject* first = Element("First", content, {100, 100}, {0.0f, 0.5f});
    Element("Second", content, {100, 100}, {0.0f, 0.5f});
    SceneObject* blocker = Element("Blocker", root, {400, 200}, {0.5f, 0.5f});
    blocker->SetActive(false);
    auto* magnifier = first->AddComponent<ScrollMagnifier>();
    magnifier->blocker = blocker;
    Frames(1);
    magnifier->OnClick();
    EXPECT_TRUE(magnifier->IsMagnified());
    // The grid is switched off while the item is magnified; a running layout would put the item
    // back into its cell.
    EXPECT_FALSE(grid->IsEnabled());
    // Index 1 is the last of the two siblings, and later siblings are drawn over earlier ones.
    EXPECT_EQ(first->GetTransform()->GetSiblingIndex(), 1);
    EXPECT_TRUE(blocker->ActiveSelf());
    Frames(15);
    EXPECT_FLOAT_EQ(first->GetTransform()->localScale.x, 1.5f);
    magnifier->OnClick();
    Frames(15);
    // The return is checked after its animation: the grid is back on, the item has its old index
    // and the blocker no longer covers the screen.
    EXPECT_FALSE(magnifier->IsMagnified());
    EXPECT_TRUE(grid->IsEnabled());
    EXPECT_EQ(first->GetTransform()->GetSiblingIndex(), 0);
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_FLOAT_EQ(first->GetTransform()->localScale.x, 1.0f);
}

TEST_F(ScrollListsTest, MasksShowOnlyWhereMoreContentLiesBeyondTheEdge) {
    auto* mask = view->AddComponent<ScrollMask>();
    mask->scroll = view->GetComponent<engine::ScrollView>();
    mask->scrollContent = content->GetComponent<RectTransform>();
    mask->scrollRect = view->GetComponent<RectTransform>();
    mask->maskTop = Element("Top", view, {400, 20}, {0.5f, 1.0f})->AddComponent<engine::Image>();
    mask->maskBottom = Element("Bottom", view, {400, 20}, {0.5f, 0.0f})->AddComponent<engine::Image>();
    Frames(1);
    // The view is 200 high, so content of 600 leaves 400 to scroll.
    content->GetComponent<RectTransform>()->sizeDelta.y = 600;
    struct Case {
        float position;
        float top, bottom;
    };
    // Position 1 is the top of the list and 0 the bottom. At 1 nothing lies above, so the top mask
    // is clear; at 0.5 both show. At 0.02 only 0.02 * 400 = 8 units remain below, which counts as
    // having reached the bottom.
    for (const Case& k : {Case{1.0f, 0, 1}, Case{0.5f, 1, 1}, Case{0.02f, 1, 0}}) {
        mask->OnScrollChanged({0.0f, k.position});
        EXPECT_EQ(mask->maskTop->color.a, k.top) << k.position;
        EXPECT_EQ(mask->maskBottom->color.a, k.bottom) << k.position;
    }
    content->GetComponent<RectTransform>()->sizeDelta.y = 100;  // lower than the viewport
    // Content of 100 fits inside the 200 of the view, so both masks stay clear even at a position
    // that showed both before.
    mask->OnScrollChanged({0.0f, 0.5f});
    EXPECT_EQ(mask->maskTop->color.a, 0.0f);
    EXPECT_EQ(mask->maskBottom->color.a, 0.0f);
}

}  // namespace

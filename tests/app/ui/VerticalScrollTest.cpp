/*
 * Drives a vertical list through steps, drags, pages and buttons and checks where its content
 * comes to rest. The fixture builds the view, the grid and the items by hand, hands them to the
 * scroll with Init and runs frames to let it measure. Positions are read as the content's y
 * offset, which grows as the list moves down. A running move blocks the list, so tests let enough
 * frames pass before they ask for the next one.
 */
#include <gtest/gtest.h>

#include <vector>

#include "GameTestFixture.h"
#include "app/ui/ScrollObject.h"
#include "app/ui/VerticalScroll.h"
#include "engine/Button.h"
#include "engine/Canvas.h"
#include "engine/Layout.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Transform.h"

using engine::RectTransform;
using engine::SceneObject;

namespace {

// A list of `count` items of 100 units with 10 of spacing (c = 110) in a 200 x 330 view whose centre
// marker sits on the first cell's centre, so item i is centred at content y = 110 i. Moves take 0.2 s.
class VerticalScrollTest : public GameTestFixture {
protected:
    static constexpr float c = 110.0f;

    // Can be called again within a test: it makes a new view and points the scroll and the items
    // at it. The scroll's fields have to be set before Init, which works on them.
    void Build(int count = 7) {
        SceneObject* root = SceneObject::Create("Canvas");
        root->AddComponent<RectTransform>();
        root->AddComponent<engine::Canvas>()->UpdateRect();
        // The height of 330 is three cells of 110, so three items make a page.
        SceneObject* view = Element("View", root, {200, 330}, {0.5f, 0.5f});
        view->AddComponent<engine::ScrollView>()->movementType =
            engine::ScrollView::MovementType::Unrestricted;
        // The height starts at zero because Init sets it from the number of items.
        SceneObject* content = Element("Content", view, {200, 0}, {0.5f, 1.0f});
        auto* grid = content->AddComponent<engine::GridLayout>();
        grid->cellSize = {200, 100};
        grid->spacing = {0, 10};
        grid->constraint = engine::GridLayout::Constraint::FixedColumnCount;
        grid->constraintCount = 1;
        SceneObject* centre = Element("Center", view, {10, 10}, {0.5f, 1.0f});
        // The marker is 50 below the top edge, half the height of the first cell.
        centre->GetComponent<RectTransform>()->SetAnchoredPosition({0, -50});
        centre->GetComponent<RectTransform>()->pivot = {0.5f, 0.5f};

        scroll = view->AddComponent<VerticalScroll>();
        scroll->ScrollRect = view->GetComponent<engine::ScrollView>();
        scroll->GridLayoutGroup = grid;
        scroll->DragRect = content->GetComponent<RectTransform>();
        scroll->Center = centre->GetComponent<RectTransform>();
        scroll->Grid = content;
        scroll->ScrollSpeed = 0.2f;
        view->GetComponent<engine::ScrollView>()->content = scroll->DragRect;
        items.clear();
        for (int i = 0; i < count; ++i) {
            SceneObject* item = Element("Item" + std::to_string(i), content, {200, 100}, {0.5f, 1.0f});
            auto* scrollObject = item->AddComponent<ScrollObject>();
            scrollObject->RectTransform = item->GetComponent<RectTransform>();
            scrollObject->RectTransform->pivot = {0.5f, 0.5f};  // its position is its centre
            items.push_back(scrollObject);
        }
        scroll->Init(items);
        Frames(2);  // lays the grid out, then measures the distances
    }
    SceneObject* Element(const std::string& name, SceneObject* parent, glm::vec2 size, glm::vec2 anchor) {
        SceneObject* object = SceneObject::Create(name, parent->GetTransform());
        auto* rect = object->AddComponent<RectTransform>();
        // Anchors and pivot share one point, so the anchored position is measured from that point
        // of the parent to the same point of the element.
        rect->anchorMin = rect->anchorMax = rect->pivot = anchor;
        rect->sizeDelta = size;
        return object;
    }
    void Frames(int count, float frame = 0.02f) { runtime->StepFrames(count, frame); }
    float Y() const { return scroll->DragRect->anchoredPosition().y; }
    void SetY(float y) { scroll->DragRect->SetAnchoredPosition({0, y}); }
    // The number of the centred item, or -1 when there is none.
    int Centred() const { return scroll->CenterObject ? scroll->CenterObject->Id : -1; }

    VerticalScroll* scroll = nullptr;
    std::vector<ScrollObject*> items;
};

}  // namespace

TEST_F(VerticalScrollTest, InitNumbersItemsSplitsPagesAndSizesTheContent) {
    Build(7);
    std::vector<float> starts;
    for (const VerticalScroll::Page& page : scroll->pages) {
        // PageCount is the page's index from 0, not a number of pages, so it equals the count of
        // the pages seen before it.
        EXPECT_EQ(page.PageCount, static_cast<int>(starts.size()));
        starts.push_back(page.PageShift);
    }
    EXPECT_EQ(starts, (std::vector<float>{5.0f, 3 * c + 5.0f, 6 * c + 5.0f})) << "pages at items 0, 3 and 6";
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(items[i]->Id, i);
        EXPECT_EQ(items[i]->Scroll.Get(), scroll);
    }
    EXPECT_FLOAT_EQ(scroll->DragRect->sizeDelta.y, 7 * c);
    EXPECT_EQ(Y(), 0.0f);
    EXPECT_FLOAT_EQ(items[0]->Distance, 0.0f) << "the centre marker sits on the first cell";
    EXPECT_FLOAT_EQ(items[2]->Distance, 2 * c);
    EXPECT_EQ(Centred(), 0) << "the item at the centre once the frame has run";
}

TEST_F(VerticalScrollTest, ItemOffsetsWithAndWithoutFocusOnBorder) {
    struct Case {
        bool focusOnBorder;
        std::vector<float> offsets;
    };
    // Each value is the offset that item i scrolls to. Without the flag it is i times c. With it
    // the values equal i - 1 held between 0 and 2, so the view of three cells stays filled at both
    // ends: with five items the furthest offset is 2 c = 220.
    for (const Case& k : {Case{true, {0, 0, c, 2 * c, 2 * c}}, Case{false, {0, c, 2 * c, 3 * c, 4 * c}}}) {
        Build(5);
        scroll->FocusOnBorder = k.focusOnBorder;
        // The flag was changed after Init, so the offsets are worked out again here.
        scroll->ResetItems();
        EXPECT_EQ(scroll->GridYPosition, k.offsets) << "FocusOnBorder " << k.focusOnBorder;
    }
}

TEST_F(VerticalScrollTest, StepsStopAtTheEndsAndWaitForTheRunningMove) {
    Build(7);
    scroll->MoveScroll(false);
    Frames(1);
    EXPECT_EQ(Y(), 0.0f) << "nothing before the first item";

    scroll->MoveScroll(true);
    EXPECT_TRUE(scroll->IsBlocked());
    scroll->MoveScroll(true);  // refused: the first move is still running
    scroll->MoveScrollToIndex(5);
    // Five frames of 0.02 s are 0.1 s, half of the move's 0.2 s. Eight more pass its end, and
    // resting at c, not 2 c or 5 c, shows that the refused moves were dropped and not queued.
    Frames(5);
    EXPECT_GT(Y(), 0.0f);
    EXPECT_LT(Y(), c) << "half way after half the time";
    Frames(8);
    EXPECT_FLOAT_EQ(Y(), c);
    EXPECT_EQ(Centred(), 1);
    EXPECT_FALSE(scroll->IsBlocked());

    // From item 1 ten steps would lead to item 11; the target is held at item 6, the last of
    // seven.
    scroll->MoveScroll(true, 10);
    Frames(12);
    EXPECT_FLOAT_EQ(Y(), 6 * c) << "a long step stops at the last item";
    scroll->MoveScroll(true);
    Frames(12);
    EXPECT_FLOAT_EQ(Y(), 6 * c) << "nothing after the last item";

    scroll->MoveScrollToIndexInsta(2);
    EXPECT_FLOAT_EQ(Y(), 2 * c) << "at once";
    // The instant move must leave the speed for later moves as it was.
    EXPECT_EQ(scroll->ScrollSpeed, 0.2f);
    Frames(1);
    // The valid indices are 0 to 6, so these two lie just outside at either end.
    scroll->MoveScrollToIndex(7);
    scroll->MoveScrollToIndex(-1);
    Frames(12);
    EXPECT_FLOAT_EQ(Y(), 2 * c) << "an index outside the items does nothing";
}

// The snap depends on the content coming to rest, with no end of the drag being reported: the test
// sends only its beginning and then moves the content itself.
TEST_F(VerticalScrollTest, DragThatComesToRestSnapsToTheNearestItem) {
    Build(7);
    engine::PointerEventData data;
    scroll->OnBeginDrag(data);
    // Still moving by 60 units every 0.1 s: no snap.
    for (int i = 1; i <= 5; ++i) {
        SetY(60.0f * static_cast<float>(i));
        Frames(5);
        EXPECT_FLOAT_EQ(Y(), 60.0f * static_cast<float>(i));
    }
    // The offset is 290, which is 40 from item 3 at 330 and 70 from item 2 at 220.
    SetY(3 * c - 40.0f);  // nearer item 3 than item 2
    Frames(8);
    EXPECT_TRUE(scroll->IsBlocked()) << "snapping";
    Frames(15);
    EXPECT_FLOAT_EQ(Y(), 3 * c);
    EXPECT_EQ(Centred(), 3);

    // The snap ended the drag, so an offset set afterwards isn't pulled back to an item.
    SetY(3 * c + 30.0f);  // not dragged: stays where it was put
    Frames(20);
    EXPECT_FLOAT_EQ(Y(), 3 * c + 30.0f);
}

TEST_F(VerticalScrollTest, PagesFollowTheOffsetAndPagingStopsAtTheEnds) {
    Build(7);
    scroll->MovePage(false);
    Frames(12);
    EXPECT_EQ(Y(), 0.0f);
    EXPECT_EQ(scroll->CurrentPage(), 0);

    scroll->MovePage(true);
    Frames(12);
    // Page 1 starts at 335, and the further 5 and 1 bring the offset to 341. Resting past the
    // start lets the page be recognised as the current one.
    EXPECT_FLOAT_EQ(Y(), 3 * c + 5.0f + 5.0f + 1.0f) << "page start, shift again, and one";
    EXPECT_EQ(scroll->CurrentPage(), 1);
    scroll->MovePage(true);
    Frames(12);
    EXPECT_EQ(scroll->CurrentPage(), 2);
    const float last = Y();
    scroll->MovePage(true);
    Frames(12);
    EXPECT_EQ(Y(), last) << "no page after the last";
}

TEST_F(VerticalScrollTest, ButtonsStepByItemsOrPagesAndAreWiredOnce) {
    Build(7);
    auto* down = SceneObject::Create("Down")->AddComponent<engine::Button>();
    auto* up = SceneObject::Create("Up")->AddComponent<engine::Button>();
    scroll->MoveDownButton = down;
    scroll->MoveUpButton = up;
    scroll->shiftPages = false;
    scroll->Init(items);
    scroll->Init(items);  // filled again: still one listener per button
    EXPECT_EQ(down->onClick.Count(), 1u);
    EXPECT_EQ(Centred(), 1) << "the second item until a frame measures";
    // No frame may run between Init and this call: a frame would measure item 0 as the centred
    // one, and two steps down would end at item 2, not at item 3.
    down->onClick.Invoke();
    Frames(12);
    EXPECT_FLOAT_EQ(Y(), 3 * c) << "two items down from the second";
    up->onClick.Invoke();
    Frames(12);
    EXPECT_FLOAT_EQ(Y(), c);

    scroll->shiftPages = true;
    // Switching to pages takes effect through Init, which has to replace the old listener; a
    // second one would move the list twice per click.
    scroll->Init(items);
    EXPECT_EQ(down->onClick.Count(), 1u);
    Frames(1);
    down->onClick.Invoke();
    Frames(12);
    EXPECT_EQ(scroll->CurrentPage(), 1);

    scroll->SetInterructableSwipeButtons(false);
    EXPECT_FALSE(down->interactable);
    EXPECT_FALSE(up->interactable);
}

// The scale falls evenly from 1.5 at the centre to 1 at the zoom distance. An offset of 25 puts
// item 0 half that distance away, which gives 1.25.
TEST_F(VerticalScrollTest, ItemsScaleByDistanceAndLeaveTheListOneByOne) {
    Build(3);
    EXPECT_FLOAT_EQ(items[0]->GetTransform()->localScale.x, 1.5f) << "at the centre";
    EXPECT_FLOAT_EQ(items[1]->GetTransform()->localScale.x, 1.0f) << "beyond the zoom distance";
    SetY(25.0f);
    items[2]->IgnoreScale = true;
    Frames(1);
    EXPECT_FLOAT_EQ(items[0]->GetTransform()->localScale.x, 1.25f) << "half the zoom distance";
    EXPECT_FLOAT_EQ(items[2]->GetTransform()->localScale.x, 1.0f);

    // Taking out the middle item closes the gap: the former item 2 gets number 1, and the list of
    // offsets shrinks to 0 and c.
    items[1]->RemoveScrollItem();
    ASSERT_EQ(scroll->ScrollObjects.size(), 2u);
    EXPECT_EQ(items[2]->Id, 1) << "renumbered";
    EXPECT_EQ(scroll->GridYPosition, (std::vector<float>{0, c}));

    scroll->DeleteAll();
    EXPECT_TRUE(scroll->ScrollObjects.empty());
    EXPECT_TRUE(scroll->pages.empty());
    // The list is empty at once, while the items' objects are looked up after a frame has run.
    Frames(1);
    EXPECT_EQ(runtime->FindObject("Item0"), nullptr);
    EXPECT_EQ(runtime->FindObject("Item2"), nullptr);
}

// The block is lifted by a routine that stops when the object is switched off. If the block
// outlived it, the list would refuse every later move; the instant move to item 5 shows that it
// doesn't.
TEST_F(VerticalScrollTest, ListSwitchedOffMidMoveTakesMovesAgainWhenBack) {
    Build(7);
    scroll->MoveScrollToIndex(3);
    Frames(2);
    scroll->GetSceneObject()->SetActive(false);  // stops the block's routine half way
    scroll->GetSceneObject()->SetActive(true);
    EXPECT_FALSE(scroll->IsBlocked());
    scroll->MoveScrollToIndexInsta(5);
    EXPECT_FLOAT_EQ(Y(), 5 * c);
}

/*
 * Runs a list that scrolls along one axis, by dragging, by steps or by pages. Init takes the items
 * and works out the page shifts and a content position for each item; ScrollTo refuses to move
 * while there are no positions. OnFrame refreshes the current page and the centred item through
 * CheckPage, and after a drag it waits for the content to rest and then passes the nearest item to
 * ScrollTo. Item moves end in MoveContentTo, with _block raised meanwhile so that a second one is
 * refused. Page moves go to MoveContentTo without asking _block.
 */
#include "app/ui/ScrollBase.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "app/ui/ScrollObject.h"
#include "engine/Button.h"
#include "engine/FieldVisitor.h"
#include "engine/Layout.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/SceneObject.h"
#include "engine/ScrollView.h"
#include "engine/Time.h"
#include "engine/Tween.h"

namespace {
float Along(ScrollAxis axis, glm::vec2 value) {
    return axis == ScrollAxis::Horizontal ? value.x : value.y;
}
}  // namespace

void ScrollBase::Describe(engine::FieldVisitor& v) {
    engine::Component::Describe(v);
    v.Field("ScrollObjects", ScrollObjects);
    v.Field("Center", Center);
    v.Field("ScrollRect", ScrollRect);
    v.Field("VisibleObjectsAmount", VisibleObjectsAmount);
}

// The visual shift and the two buttons go under names that depend on the axis, and a null
// rightWindow leaves its field out.
void ScrollBase::DescribeList(engine::FieldVisitor& v, int* rightWindow) {
    const bool horizontal = _axis == ScrollAxis::Horizontal;
    ScrollBase::Describe(v);
    v.Field("CheckMovePeriod", CheckMovePeriod);
    v.Field("PositionDifferenceGate", PositionDifferenceGate);
    v.Field("ScrollZoomBig", ScrollZoomBig);
    v.Field("ScrollZoomLitle", ScrollZoomLitle);
    v.Field("ZoomDistance", ZoomDistance);
    v.Field(horizontal ? "VisualXShift" : "VisualYShift", _visualShift);
    v.Field("AditionalPageShift", AditionalPageShift);
    v.Field("shiftPages", shiftPages);
    v.Field("itemsAmountShift", itemsAmountShift);
    if (rightWindow) v.Field("itemsRightWindowAmount", *rightWindow);
    v.Field("Grid", Grid);
    v.Field("ScrollSpeed", ScrollSpeed);
    v.Field("FocusOnBorder", FocusOnBorder);
    v.Field("GridLayoutGroup", GridLayoutGroup);
    v.Field("DragRect", DragRect);
    v.Field(horizontal ? "MoveLeftButton" : "MoveUpButton", _backButton);
    v.Field(horizontal ? "MoveRightButton" : "MoveDownButton", _forwardButton);
}

// Can be called again to refill the list. Null items are dropped, so indexes here can differ from
// those of the input.
void ScrollBase::Init(const std::vector<ScrollObject*>& scrollObjects) {
    ScrollObjects.clear();
    pages.clear();
    for (ScrollObject* item : scrollObjects)
        if (item) ScrollObjects.emplace_back(item);
    for (const engine::Ref<ScrollObject>& item : ScrollObjects) {
        item->Scroll = this;
        item->ScrollZoomBig = ScrollZoomBig;
        item->ScrollZoomLitle = ScrollZoomLitle;
        item->ZoomDistance = ZoomDistance;
    }
    if (GridLayoutGroup)
        _cellSize = Along(_axis, GridLayoutGroup->cellSize) + Along(_axis, GridLayoutGroup->spacing);
    else
        engine::Debug::LogError(std::string(TypeName()) + " on " + GetSceneObject()->GetName() +
                                ": no GridLayoutGroup");

    const int count = static_cast<int>(ScrollObjects.size());
    // At least 1, as the count divides below. With 7 items and 3 visible, pages start at items 0,
    // 3 and 6.
    const int perPage = std::max(1, VisibleObjectsAmount);
    for (int i = 0; i < count; ++i)
        if (i % perPage == 0)
            pages.push_back({static_cast<int>(pages.size()),
                             _cellSize * static_cast<float>(i) + Sign() * AditionalPageShift});

    // Member listeners are added once however often the list is filled again.
    for (engine::Button* button : {_forwardButton.Get(), _backButton.Get()}) {
        if (!button) continue;
        // All four handlers go, since shiftPages may have changed since the last fill and the
        // other pair may be attached.
        button->onClick.RemoveListener<&ScrollBase::OnForwardPage>(this);
        button->onClick.RemoveListener<&ScrollBase::OnBackPage>(this);
        button->onClick.RemoveListener<&ScrollBase::OnForwardStep>(this);
        button->onClick.RemoveListener<&ScrollBase::OnBackStep>(this);
    }
    if (_forwardButton) {
        if (shiftPages)
            _forwardButton->onClick.AddListener<&ScrollBase::OnForwardPage>(this);
        else
            _forwardButton->onClick.AddListener<&ScrollBase::OnForwardStep>(this);
    }
    if (_backButton) {
        if (shiftPages)
            _backButton->onClick.AddListener<&ScrollBase::OnBackPage>(this);
        else
            _backButton->onClick.AddListener<&ScrollBase::OnBackStep>(this);
    }

    ResetItems();
    CenterObject = count == 0 ? nullptr : ScrollObjects[count == 1 ? 0 : 1].Get();
    // A vertical list starts at its top, a horizontal one at its left.
    if (ScrollRect) {
        if (_axis == ScrollAxis::Vertical)
            ScrollRect->SetNormalizedPosition(1.0f, 1);
        else
            ScrollRect->SetNormalizedPosition(0.0f, 0);
    }
}

// Gives each item its index as Id, which ScrollTo uses to look up _itemPositions, so the two must
// be rebuilt together.
void ScrollBase::ResetItems() {
    _itemPositions.clear();
    const int count = static_cast<int>(ScrollObjects.size());
    float shift = 0.0f;
    for (int i = 0; i < count; ++i) {
        if (ScrollObject* item = ScrollObjects[i].Get()) item->Id = i;
        // With FocusOnBorder the first two items share a position, and so do the last two. For
        // five items and a cell of 100 the shifts are 0, 0, 100, 200 and 200; without it they are
        // 0, 100, 200, 300 and 400.
        const bool stays = FocusOnBorder ? (i <= 1 || i == count - 1) : i == 0;
        if (!stays) shift += _cellSize;
        _itemPositions.push_back(Sign() * shift);
    }
    if (!DragRect) return;
    const float cell = GridLayoutGroup ? Along(_axis, GridLayoutGroup->cellSize) : 0.0f;
    const float spacing = GridLayoutGroup ? Along(_axis, GridLayoutGroup->spacing) : 0.0f;
    // The content grows by nothing beyond its cells (the lists' GridWidthIncrease and GridHeightIncrease).
    const float length = (spacing + cell) * static_cast<float>(count);
    if (_axis == ScrollAxis::Vertical)
        DragRect->sizeDelta.y = length;
    else
        DragRect->sizeDelta.x = length;
    DragRect->SetAnchoredPosition({0.0f, 0.0f});
}

void ScrollBase::OnFrame() {
    CheckPage();
    if (!_gridMoving) return;
    // The horizontal list counts the frame before its rest check, the vertical one after it.
    const bool countFirst = _axis == ScrollAxis::Horizontal;
    if (countFirst) _checkMoveTimer += engine::Time::DeltaTime();
    // Positions are compared once per period, not in each frame. With a gate of 5, a move of 3
    // since the last check counts as rest and snaps to the nearest item, while a move of 8 waits
    // for the next check.
    if (_checkMoveTimer > CheckMovePeriod) {
        const float position = ContentPosition();
        const float moved = std::abs(position - _gridPrevPosition);
        _gridPrevPosition = position;
        if (moved < PositionDifferenceGate) {
            ScrollTo(CheckCloser());
            _gridMoving = false;
        }
        _checkMoveTimer = 0.0f;
    }
    if (!countFirst) _checkMoveTimer += engine::Time::DeltaTime();
}

void ScrollBase::OnDisabled() {
    // A move stopped half way (the object switched off) must not leave the list refusing every move.
    _block = false;
}

void ScrollBase::OnBeginDrag(engine::PointerEventData&) {
    _gridMoving = true;
}

void ScrollBase::CheckPage() {
    // The horizontal list takes its centred item also before it has pages.
    if (_axis == ScrollAxis::Horizontal) CenterObject = CheckCloser();
    if (pages.empty()) return;
    const float position = Sign() * ContentPosition();
    currentPage = pages.front().PageCount;
    // The last page whose shift lies below the position wins, which relies on the pages being in
    // rising order. With shifts 0, 300 and 600, position 310 is on page 1, while exactly 300 is
    // still on page 0.
    for (const Page& page : pages)
        if (page.PageShift < position) currentPage = page.PageCount;
    CenterObject = CheckCloser();
}

ScrollObject* ScrollBase::CheckCloser() const {
    ScrollObject* nearest = nullptr;
    for (const engine::Ref<ScrollObject>& ref : ScrollObjects) {
        ScrollObject* item = ref.Get();
        if (item && (!nearest || item->Distance < nearest->Distance)) nearest = item;
    }
    return nearest;
}

void ScrollBase::ScrollTo(ScrollObject* item, float) {
    // Recorded before the checks, so the centre changes even when the move is refused.
    CenterObject = item;
    if (_block || _itemPositions.empty() || !item) return;
    if (item->Id < 0 || item->Id >= static_cast<int>(_itemPositions.size())) return;
    StartRoutine(StartBlock());
    // Only the horizontal list shifts its target and tells the item it was scrolled to.
    if (_axis == ScrollAxis::Horizontal) {
        MoveContentTo(_itemPositions[item->Id] + _visualShift);
        item->OnScrollTo();
    } else {
        MoveContentTo(_itemPositions[item->Id]);
    }
}

float ScrollBase::ContentPosition() const {
    return DragRect ? Along(_axis, DragRect->anchoredPosition()) : 0.0f;
}

void ScrollBase::MoveContentTo(float to) {
    if (!DragRect) return;
    const bool horizontal = _axis == ScrollAxis::Horizontal;
    // ScrollSpeed is a time in seconds, not a rate: 0 or less places the content at once.
    if (ScrollSpeed <= 0.0f) {
        DragRect->SetAnchoredPosition(horizontal ? glm::vec2{to, 0.0f} : glm::vec2{0.0f, to});
        return;
    }
    engine::Object* owner = Grid ? static_cast<engine::Object*>(Grid.Get()) : this;
    // The callback runs after this method has returned, so it holds its own reference and tests it
    // at each step.
    engine::Ref<engine::RectTransform> rect = DragRect;
    engine::Tweens::Value(owner, ContentPosition(), to, ScrollSpeed, [rect, horizontal](float value) {
        if (rect) rect->SetAnchoredPosition(horizontal ? glm::vec2{value, 0.0f} : glm::vec2{0.0f, value});
    })->SetEase(engine::Ease::InOutQuad);
}

// Waits as long as the tween in MoveContentTo takes, so that the flag drops when the move ends.
engine::Routine ScrollBase::StartBlock() {
    _block = true;
    co_await engine::WaitForSeconds{ScrollSpeed};
    _block = false;
}

// A single step does nothing at either end, while the overload with an amount stops at the last or
// first item: from index 3 of 5 items, 3 forward gives min(6, 4) = 4.
void ScrollBase::MoveScroll(bool forward) {
    const int index = IndexOf(CenterObject.Get());
    const int last = static_cast<int>(ScrollObjects.size()) - 1;
    if (index < 0 || index == (forward ? last : 0)) return;
    MoveScroll(forward, 1);
}

void ScrollBase::MoveScroll(bool forward, int amount) {
    const int index = IndexOf(CenterObject.Get());
    if (_block || index < 0) return;
    const int last = static_cast<int>(ScrollObjects.size()) - 1;
    ScrollTo(ScrollObjects[forward ? std::min(index + amount, last) : std::max(index - amount, 0)].Get());
}

void ScrollBase::MoveScrollToIndexInsta(int index) {
    const float speed = ScrollSpeed;
    // A speed of 0 makes MoveContentTo place the content at once; the old value must come back
    // afterwards for later moves to be animated.
    ScrollSpeed = 0.0f;
    MoveScrollToIndex(index);
    ScrollSpeed = speed;
}

bool ScrollBase::MovePageWithin(bool forward, int keptVisible) {
    const int target = currentPage + (forward ? 1 : -1);
    const int count = static_cast<int>(pages.size());
    // Going forward, keptVisible pages stay in reserve: with 5 pages and 2 kept, page 2 is the
    // last that can be reached. Going back, only page 0 is the limit.
    if (target < 0 || target >= count || (forward && target >= count - keptVisible)) return false;
    // With no additional shift, the extra 1 puts the position past the page's start, as CheckPage
    // needs it strictly greater.
    MoveContentTo(Sign() * (pages[target].PageShift + AditionalPageShift + 1.0f));
    return true;
}

void ScrollBase::SetInterructableSwipeButtons(bool enable) {
    if (_backButton) _backButton->interactable = enable;
    if (_forwardButton) _forwardButton->interactable = enable;
}

// Returns -1 for null or an item not in the list, which both MoveScroll overloads take as no move.
int ScrollBase::IndexOf(const ScrollObject* item) const {
    if (!item) return -1;
    for (size_t i = 0; i < ScrollObjects.size(); ++i)
        if (ScrollObjects[i].Get() == item) return static_cast<int>(i);
    return -1;
}

// Destroys the items' whole scene objects, not just their components, from last to first; empty
// entries are skipped.
void ScrollBase::DeleteAll() {
    for (auto it = ScrollObjects.rbegin(); it != ScrollObjects.rend(); ++it)
        if (ScrollObject* item = it->Get()) engine::Destroy(item->GetSceneObject());
    ScrollObjects.clear();
    pages.clear();
}

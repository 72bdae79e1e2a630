#include "app/ui/HorizontalScroll.h"

#include <algorithm>
#include <cmath>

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

void HorizontalScroll::Page::Describe(engine::FieldVisitor& v) {
    v.Field("PageCount", PageCount);
    v.Field("PageShiftX", PageShiftX);
}

void HorizontalScroll::Describe(engine::FieldVisitor& v) {
    ScrollBase::Describe(v);
    v.Field("CheckMovePeriod", CheckMovePeriod);
    v.Field("PositionDifferenceGate", PositionDifferenceGate);
    v.Field("ScrollZoomBig", ScrollZoomBig);
    v.Field("ScrollZoomLitle", ScrollZoomLitle);
    v.Field("ZoomDistance", ZoomDistance);
    v.Field("VisualXShift", VisualXShift);
    v.Field("AditionalPageShift", AditionalPageShift);
    v.Field("shiftPages", shiftPages);
    v.Field("itemsAmountShift", itemsAmountShift);
    v.Field("itemsRightWindowAmount", itemsRightWindowAmount);
    v.Field("Grid", Grid);
    v.Field("ScrollSpeed", ScrollSpeed);
    v.Field("FocusOnBorder", FocusOnBorder);
    v.Field("GridLayoutGroup", GridLayoutGroup);
    v.Field("DragRect", DragRect);
    v.Field("MoveLeftButton", MoveLeftButton);
    v.Field("MoveRightButton", MoveRightButton);
}

void HorizontalScroll::Init(const std::vector<ScrollObject*>& scrollObjects) {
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
        _cellSize = GridLayoutGroup->cellSize.x + GridLayoutGroup->spacing.x;
    else
        engine::Debug::LogError("HorizontalScroll on " + GetSceneObject()->GetName() +
                                ": no GridLayoutGroup");
    const int count = static_cast<int>(ScrollObjects.size());
    const int perPage = std::max(1, VisibleObjectsAmount);
    for (int i = 0; i < count; ++i)
        if (i % perPage == 0)
            pages.push_back(
                {static_cast<int>(pages.size()), _cellSize * static_cast<float>(i) - AditionalPageShift});

    // Member listeners are added once however often the list is filled again.
    for (engine::Button* button : {MoveRightButton.Get(), MoveLeftButton.Get()}) {
        if (!button) continue;
        button->onClick.RemoveListener<&HorizontalScroll::OnRightPage>(this);
        button->onClick.RemoveListener<&HorizontalScroll::OnLeftPage>(this);
        button->onClick.RemoveListener<&HorizontalScroll::OnRightStep>(this);
        button->onClick.RemoveListener<&HorizontalScroll::OnLeftStep>(this);
    }
    if (MoveRightButton) {
        if (shiftPages)
            MoveRightButton->onClick.AddListener<&HorizontalScroll::OnRightPage>(this);
        else
            MoveRightButton->onClick.AddListener<&HorizontalScroll::OnRightStep>(this);
    }
    if (MoveLeftButton) {
        if (shiftPages)
            MoveLeftButton->onClick.AddListener<&HorizontalScroll::OnLeftPage>(this);
        else
            MoveLeftButton->onClick.AddListener<&HorizontalScroll::OnLeftStep>(this);
    }

    ResetItems();
    CenterObject = count == 0 ? nullptr : ScrollObjects[count == 1 ? 0 : 1].Get();
    if (ScrollRect) ScrollRect->SetNormalizedPosition(0.0f, 0);
}

void HorizontalScroll::ResetItems() {
    GridXPosition.clear();
    const int count = static_cast<int>(ScrollObjects.size());
    float sum = 0.0f;
    for (int i = 0; i < count; ++i) {
        if (ScrollObject* item = ScrollObjects[i].Get()) item->Id = i;
        const bool grows = FocusOnBorder ? (i >= 2 && i != count - 1) : i >= 1;
        if (grows) sum += _cellSize;
        GridXPosition.push_back(-sum);
    }
    if (!DragRect) return;
    const float cell = GridLayoutGroup ? GridLayoutGroup->cellSize.x : 0.0f;
    const float spacing = GridLayoutGroup ? GridLayoutGroup->spacing.x : 0.0f;
    DragRect->sizeDelta.x = (cell + spacing) * static_cast<float>(count) + GridWidthIncrease;
    DragRect->SetAnchoredPosition({0.0f, 0.0f});
}

void HorizontalScroll::OnFrame() {
    CheckPage();
    if (!_gridMoving) return;
    _checkMoveTimer += engine::Time::DeltaTime();
    if (_checkMoveTimer <= CheckMovePeriod) return;
    const float x = DragRect ? DragRect->anchoredPosition().x : 0.0f;
    const float moved = std::abs(x - _gridPrevPositionX);
    _gridPrevPositionX = x;
    if (moved < PositionDifferenceGate) {
        ScrollTo(CheckCloser());
        _gridMoving = false;
    }
    _checkMoveTimer = 0.0f;
}

void HorizontalScroll::OnDisabled() {
    // A move stopped half way (the object switched off) must not leave the list refusing every move.
    _block = false;
}

void HorizontalScroll::OnBeginDrag(engine::PointerEventData&) {
    _gridMoving = true;
}

void HorizontalScroll::CheckPage() {
    CenterObject = CheckCloser();
    if (pages.empty()) return;
    const float x = DragRect ? DragRect->anchoredPosition().x : 0.0f;
    currentPage = pages.front().PageCount;
    for (const Page& page : pages)
        if (page.PageShiftX < -x) currentPage = page.PageCount;
}

void HorizontalScroll::ScrollTo(ScrollObject* item, float) {
    CenterObject = item;
    if (_block || GridXPosition.empty() || !item) return;
    if (item->Id < 0 || item->Id >= static_cast<int>(GridXPosition.size())) return;
    StartRoutine(BlockRoutine());
    MoveContentTo(GridXPosition[item->Id] + VisualXShift);
    item->OnScrollTo();
}

void HorizontalScroll::MoveContentTo(float to) {
    if (!DragRect) return;
    if (ScrollSpeed <= 0.0f) {
        DragRect->SetAnchoredPosition({to, 0.0f});
        return;
    }
    engine::Object* owner = Grid ? static_cast<engine::Object*>(Grid.Get()) : this;
    engine::Ref<engine::RectTransform> rect = DragRect;
    engine::Tweens::Value(owner, DragRect->anchoredPosition().x, to, ScrollSpeed, [rect](float value) {
        if (rect) rect->SetAnchoredPosition({value, 0.0f});
    })->SetEase(engine::Ease::InOutQuad);
}

engine::Routine HorizontalScroll::BlockRoutine() {
    _block = true;
    co_await engine::WaitForSeconds{ScrollSpeed};
    _block = false;
}

void HorizontalScroll::MovePage(bool right) {
    const int count = static_cast<int>(pages.size());
    if (right ? currentPage + 1 >= count - itemsRightWindowAmount : currentPage - 1 < 0) return;
    const int target = currentPage + (right ? 1 : -1);
    MoveContentTo(-(pages[target].PageShiftX + AditionalPageShift + 1.0f));
    currentPage = target;
}

void HorizontalScroll::MoveScroll(bool right) {
    const int index = IndexOf(CenterObject.Get());
    const int last = static_cast<int>(ScrollObjects.size()) - 1;
    if (_block || index < 0 || index == (right ? last : 0)) return;
    ScrollTo(ScrollObjects[index + (right ? 1 : -1)].Get());
}

void HorizontalScroll::MoveScroll(bool right, int amount) {
    const int index = IndexOf(CenterObject.Get());
    if (_block || index < 0) return;
    const int last = static_cast<int>(ScrollObjects.size()) - 1;
    ScrollTo(ScrollObjects[right ? std::min(index + amount, last) : std::max(index - amount, 0)].Get());
}

void HorizontalScroll::MoveScrollToIndex(int index) {
    if (_block || ScrollObjects.empty()) return;
    const int highest = static_cast<int>(pages.size()) - itemsRightWindowAmount - 1;
    index = std::clamp(index, 0, std::max(highest, 0));
    index = std::min(index, static_cast<int>(ScrollObjects.size()) - 1);
    ScrollTo(ScrollObjects[index].Get());
    currentPage = index;
}

void HorizontalScroll::MoveScrollToIndexInsta(int index) {
    const float speed = ScrollSpeed;
    ScrollSpeed = 0.0f;
    MoveScrollToIndex(index);
    ScrollSpeed = speed;
}

void HorizontalScroll::SetInterructableSwipeButtons(bool enable) {
    if (MoveLeftButton) MoveLeftButton->interactable = enable;
    if (MoveRightButton) MoveRightButton->interactable = enable;
}

void HorizontalScroll::DeleteAll() {
    DestroyItems();
    pages.clear();
}

#include "app/ui/VerticalScroll.h"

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

void VerticalScroll::Page::Describe(engine::FieldVisitor& v) {
    v.Field("PageCount", PageCount);
    v.Field("PageShiftY", PageShiftY);
}

void VerticalScroll::Describe(engine::FieldVisitor& v) {
    ScrollBase::Describe(v);
    v.Field("CheckMovePeriod", CheckMovePeriod);
    v.Field("PositionDifferenceGate", PositionDifferenceGate);
    v.Field("ScrollZoomBig", ScrollZoomBig);
    v.Field("ScrollZoomLitle", ScrollZoomLitle);
    v.Field("ZoomDistance", ZoomDistance);
    v.Field("VisualYShift", VisualYShift);
    v.Field("AditionalPageShift", AditionalPageShift);
    v.Field("shiftPages", shiftPages);
    v.Field("itemsAmountShift", itemsAmountShift);
    v.Field("Grid", Grid);
    v.Field("ScrollSpeed", ScrollSpeed);
    v.Field("FocusOnBorder", FocusOnBorder);
    v.Field("GridLayoutGroup", GridLayoutGroup);
    v.Field("DragRect", DragRect);
    v.Field("MoveUpButton", MoveUpButton);
    v.Field("MoveDownButton", MoveDownButton);
}

void VerticalScroll::Init(const std::vector<ScrollObject*>& scrollObjects) {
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
        _cellSize = GridLayoutGroup->cellSize.y + GridLayoutGroup->spacing.y;
    else
        engine::Debug::LogError("VerticalScroll on " + GetSceneObject()->GetName() + ": no GridLayoutGroup");

    const int count = static_cast<int>(ScrollObjects.size());
    const int perPage = std::max(1, VisibleObjectsAmount);
    for (int i = 0; i < count; ++i)
        if (i % perPage == 0)
            pages.push_back(
                {static_cast<int>(pages.size()), _cellSize * static_cast<float>(i) + AditionalPageShift});

    // Member listeners are added once however often the list is filled again.
    for (engine::Button* button : {MoveDownButton.Get(), MoveUpButton.Get()}) {
        if (!button) continue;
        button->onClick.RemoveListener<&VerticalScroll::OnDownPage>(this);
        button->onClick.RemoveListener<&VerticalScroll::OnUpPage>(this);
        button->onClick.RemoveListener<&VerticalScroll::OnDownStep>(this);
        button->onClick.RemoveListener<&VerticalScroll::OnUpStep>(this);
    }
    if (MoveDownButton) {
        if (shiftPages)
            MoveDownButton->onClick.AddListener<&VerticalScroll::OnDownPage>(this);
        else
            MoveDownButton->onClick.AddListener<&VerticalScroll::OnDownStep>(this);
    }
    if (MoveUpButton) {
        if (shiftPages)
            MoveUpButton->onClick.AddListener<&VerticalScroll::OnUpPage>(this);
        else
            MoveUpButton->onClick.AddListener<&VerticalScroll::OnUpStep>(this);
    }

    ResetItems();
    CenterObject = count == 0 ? nullptr : ScrollObjects[count == 1 ? 0 : 1].Get();
    if (ScrollRect) ScrollRect->SetNormalizedPosition(1.0f, 1);
}

void VerticalScroll::ResetItems() {
    GridYPosition.clear();
    const int count = static_cast<int>(ScrollObjects.size());
    float shift = 0.0f;
    for (int i = 0; i < count; ++i) {
        if (ScrollObject* item = ScrollObjects[i].Get()) item->Id = i;
        const bool stays = FocusOnBorder ? (i <= 1 || i == count - 1) : i == 0;
        if (!stays) shift += _cellSize;
        GridYPosition.push_back(shift);
    }
    if (!DragRect) return;
    const float cell = GridLayoutGroup ? GridLayoutGroup->cellSize.y : 0.0f;
    const float spacing = GridLayoutGroup ? GridLayoutGroup->spacing.y : 0.0f;
    DragRect->sizeDelta.y = (spacing + cell) * static_cast<float>(count) + GridHeightIncrease;
    DragRect->SetAnchoredPosition({0.0f, 0.0f});
}

void VerticalScroll::OnFrame() {
    CheckPage();
    if (!_gridMoving) return;
    if (_checkMoveTimer > CheckMovePeriod) {
        const float y = DragRect ? DragRect->anchoredPosition().y : 0.0f;
        const float moved = std::abs(y - _gridPrevPositionY);
        _gridPrevPositionY = y;
        if (moved < PositionDifferenceGate) {
            ScrollTo(CheckCloser());
            _gridMoving = false;
        }
        _checkMoveTimer = 0.0f;
    }
    _checkMoveTimer += engine::Time::DeltaTime();
}

void VerticalScroll::OnDisabled() {
    // A move stopped half way (the object switched off) must not leave the list refusing every move.
    _block = false;
}

void VerticalScroll::OnBeginDrag(engine::PointerEventData&) {
    _gridMoving = true;
}

void VerticalScroll::CheckPage() {
    if (pages.empty()) return;
    const float y = DragRect ? DragRect->anchoredPosition().y : 0.0f;
    currentPage = pages.front().PageCount;
    for (const Page& page : pages)
        if (page.PageShiftY < y) currentPage = page.PageCount;
    CenterObject = CheckCloser();
}

ScrollObject* VerticalScroll::CheckCloser() const {
    return NearestItem();
}

void VerticalScroll::ScrollTo(ScrollObject* scrollObject, float) {
    CenterObject = scrollObject;
    if (_block || GridYPosition.empty() || !scrollObject) return;
    if (scrollObject->Id < 0 || scrollObject->Id >= static_cast<int>(GridYPosition.size())) return;
    StartRoutine(StartBlock());
    MoveContentTo(GridYPosition[scrollObject->Id]);
}

void VerticalScroll::MoveContentTo(float to) {
    if (!DragRect) return;
    if (ScrollSpeed <= 0.0f) {
        DragRect->SetAnchoredPosition({0.0f, to});
        return;
    }
    engine::Object* owner = Grid ? static_cast<engine::Object*>(Grid.Get()) : this;
    engine::Ref<engine::RectTransform> rect = DragRect;
    engine::Tweens::Value(owner, DragRect->anchoredPosition().y, to, ScrollSpeed, [rect](float value) {
        if (rect) rect->SetAnchoredPosition({0.0f, value});
    })->SetEase(engine::Ease::InOutQuad);
}

engine::Routine VerticalScroll::StartBlock() {
    _block = true;
    co_await engine::WaitForSeconds{ScrollSpeed};
    _block = false;
}

void VerticalScroll::MoveScroll(bool down) {
    const int index = IndexOf(CenterObject.Get());
    const int last = static_cast<int>(ScrollObjects.size()) - 1;
    if (index < 0 || index == (down ? last : 0)) return;
    MoveScroll(down, 1);
}

void VerticalScroll::MoveScroll(bool down, int amount) {
    const int index = IndexOf(CenterObject.Get());
    if (_block || index < 0) return;
    const int last = static_cast<int>(ScrollObjects.size()) - 1;
    ScrollTo(ScrollObjects[down ? std::min(index + amount, last) : std::max(index - amount, 0)].Get());
}

void VerticalScroll::MoveScrollToIndex(int index) {
    if (_block || index < 0 || index >= static_cast<int>(ScrollObjects.size())) return;
    ScrollTo(ScrollObjects[index].Get());
}

void VerticalScroll::MoveScrollToIndexInsta(int index) {
    const float speed = ScrollSpeed;
    ScrollSpeed = 0.0f;
    MoveScrollToIndex(index);
    ScrollSpeed = speed;
}

void VerticalScroll::MovePage(bool down) {
    const int target = currentPage + (down ? 1 : -1);
    if (target < 0 || target >= static_cast<int>(pages.size())) return;
    MoveContentTo(pages[target].PageShiftY + AditionalPageShift + 1.0f);
}

void VerticalScroll::SetInterructableSwipeButtons(bool enable) {
    if (MoveUpButton) MoveUpButton->interactable = enable;
    if (MoveDownButton) MoveDownButton->interactable = enable;
}

void VerticalScroll::DeleteAll() {
    DestroyItems();
    pages.clear();
}

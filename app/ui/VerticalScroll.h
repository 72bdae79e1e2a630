#pragma once
#include <vector>

#include "app/ui/ScrollBase.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {
class Button;
class GridLayout;
class SceneObject;
}  // namespace engine

// A vertical list laid out by a grid: after a drag it snaps the item nearest its centre into place, steps
// item by item or page by page with two buttons, and animates every move over ScrollSpeed seconds.
class VerticalScroll : public ScrollBase {
public:
    ENGINE_TYPE(VerticalScroll, ScrollBase)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnFrame() override;
    void OnDisabled() override;

    struct Page {
        int PageCount = 0;        // the page number
        float PageShiftY = 0.0f;  // the content offset of the page's first item
        void Describe(engine::FieldVisitor& visitor);
    };

    static constexpr float GridHeightIncrease = 0.0f;
    float CheckMovePeriod = 0.1f;          // seconds between two checks whether a drag has come to rest
    float PositionDifferenceGate = 50.0f;  // movement below which the content counts as resting
    float ScrollZoomBig = 1.5f;
    float ScrollZoomLitle = 1.0f;
    float ZoomDistance = 50.0f;
    float VisualYShift = 0.0f;
    float AditionalPageShift = 5.0f;
    bool shiftPages = true;  // the buttons move by pages, else by itemsAmountShift items
    int itemsAmountShift = 2;
    std::vector<float> GridYPosition;       // the content offset that centres item i
    engine::Ref<engine::SceneObject> Grid;  // owns the tweens
    float ScrollSpeed = 0.0f;               // seconds of every animated move and of the block after it
    bool FocusOnBorder = false;             // the two first and two last items share an offset
    engine::Ref<engine::GridLayout> GridLayoutGroup;
    engine::Ref<engine::RectTransform> DragRect;  // the scrolled content
    engine::Ref<engine::Button> MoveUpButton;
    engine::Ref<engine::Button> MoveDownButton;
    int currentPage = 0;
    engine::Ref<ScrollObject> CenterObject;
    std::vector<Page> pages;

    int CurrentPage() const override { return currentPage; }
    void Init(const std::vector<ScrollObject*>& scrollObjects) override;
    // Animates to the item at `index`; refused while a move runs, nothing for an index outside the items.
    void MoveScrollToIndex(int index) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void ResetItems() override;
    void DeleteAll() override;

    // Animates to the next or previous page start; no move past the last or before the first page.
    void MovePage(bool down);
    void MoveScroll(bool down);
    void MoveScroll(bool down, int amount);
    void MoveScrollToIndexInsta(int index);
    // Centres `scrollObject`, blocking moves for ScrollSpeed seconds; `shiftY` is not used.
    void ScrollTo(ScrollObject* scrollObject, float shiftY = 0.0f);
    void CheckPage();
    // The item nearest the centre (the first on ties); none without items.
    ScrollObject* CheckCloser() const;
    void SetInterructableSwipeButtons(bool enable);
    engine::Routine StartBlock();

    bool IsBlocked() const { return _block; }

private:
    void OnDownPage() { MovePage(true); }
    void OnUpPage() { MovePage(false); }
    void OnDownStep() { MoveScroll(true, itemsAmountShift); }
    void OnUpStep() { MoveScroll(false, itemsAmountShift); }
    // Tweens the content's y to `to` over ScrollSpeed seconds (at once when that is 0).
    void MoveContentTo(float to);

    bool _gridMoving = false;
    float _checkMoveTimer = 0.0f;
    float _cellSize = 0.0f;
    float _gridPrevPositionY = 0.0f;
    bool _block = false;
    bool _routeToParent = false;
};

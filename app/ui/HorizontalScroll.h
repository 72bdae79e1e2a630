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

// A horizontal list laid out by a grid (the main screen's chapters, the achievements book): items grow near
// the centre, a drag that comes to rest snaps the nearest item into place, two arrows step by pages or by
// items, and every move eases over ScrollSpeed seconds. Item i is centred at content x GridXPosition[i].
class HorizontalScroll : public ScrollBase {
public:
    ENGINE_TYPE(HorizontalScroll, ScrollBase)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnFrame() override;
    void OnDisabled() override;

    struct Page {
        int PageCount = 0;        // the page number
        float PageShiftX = 0.0f;  // the offset of the page's first item
        void Describe(engine::FieldVisitor& visitor);
    };

    static constexpr float GridWidthIncrease = 0.0f;
    float CheckMovePeriod = 0.1f;          // seconds between two checks whether a drag has come to rest
    float PositionDifferenceGate = 50.0f;  // movement below which the content counts as resting
    float ScrollZoomBig = 1.5f;
    float ScrollZoomLitle = 1.0f;
    float ZoomDistance = 50.0f;
    float VisualXShift = 0.0f;
    float AditionalPageShift = 5.0f;
    bool shiftPages = true;  // the arrows move by pages, else by itemsAmountShift items
    int itemsAmountShift = 2;
    int itemsRightWindowAmount = 0;         // pages that stay visible on the right
    engine::Ref<engine::SceneObject> Grid;  // owns the tweens
    float ScrollSpeed = 0.0f;               // seconds of every eased move and of the block after a scroll
    bool FocusOnBorder = false;             // the two first and the two last items share a position
    engine::Ref<engine::GridLayout> GridLayoutGroup;
    engine::Ref<engine::RectTransform> DragRect;  // the moving content
    engine::Ref<engine::Button> MoveLeftButton;
    engine::Ref<engine::Button> MoveRightButton;
    std::vector<float> GridXPosition;
    int currentPage = 0;
    engine::Ref<ScrollObject> CenterObject;
    std::vector<Page> pages;

    int CurrentPage() const override { return currentPage; }
    void Init(const std::vector<ScrollObject*>& scrollObjects) override;
    // Clamped to the pages that can lead; refused while a move runs.
    void MoveScrollToIndex(int index) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void ResetItems() override;
    void DeleteAll() override;

    // To the next or previous page; never blocked by a running move.
    void MovePage(bool right);
    void MoveScroll(bool right);
    void MoveScroll(bool right, int amount);
    void MoveScrollToIndexInsta(int index);
    // Centres the item and blocks moves for ScrollSpeed seconds; `shiftX` is not used.
    void ScrollTo(ScrollObject* item, float shiftX = 0.0f);
    ScrollObject* CheckCloser() const { return NearestItem(); }
    void CheckPage();
    void SetInterructableSwipeButtons(bool enable);

    bool IsBlocked() const { return _block; }

private:
    engine::Routine BlockRoutine();
    void OnRightPage() { MovePage(true); }
    void OnLeftPage() { MovePage(false); }
    void OnRightStep() { MoveScroll(true, itemsAmountShift); }
    void OnLeftStep() { MoveScroll(false, itemsAmountShift); }
    // Eases the content's x to `to` over ScrollSpeed seconds (at once when that is 0).
    void MoveContentTo(float to);

    bool _gridMoving = false;
    float _checkMoveTimer = 0.0f;
    float _cellSize = 0.0f;
    float _gridPrevPositionX = 0.0f;
    bool _block = false;
};

#pragma once
#include <vector>

#include "engine/Component.h"
#include "engine/PointerEvents.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

namespace engine {
class Button;
class GridLayout;
class RectTransform;
class SceneObject;
class ScrollView;
}  // namespace engine
class ScrollObject;

// The axis a list scrolls along: a horizontal list moves its content left (negative x) to reach later
// items, a vertical one up (positive y).
enum class ScrollAxis { Horizontal, Vertical };

// Base of the item lists of the meta game: the items in display order, the point that counts as the list's
// centre and the scroll view that moves the content. It holds the paged list along one axis that both kinds
// share: items laid out by a grid, a drag that comes to rest snaps the nearest item into place, two buttons
// step by pages or by items, and every move eases over ScrollSpeed seconds. The concrete list chooses the
// axis and says how it pages and how it moves to an index.
class ScrollBase : public engine::Component, public engine::IBeginDragHandler {
public:
    ENGINE_TYPE(ScrollBase, engine::Component)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnFrame() override;
    void OnDisabled() override;

    struct Page {
        int PageCount = 0;       // the page number
        float PageShift = 0.0f;  // the content offset of the page's first item along the axis
    };

    std::vector<engine::Ref<ScrollObject>> ScrollObjects;
    engine::Ref<engine::RectTransform> Center;
    engine::Ref<engine::ScrollView> ScrollRect;
    int VisibleObjectsAmount = 3;  // items per page

    float CheckMovePeriod = 0.1f;          // seconds between two checks whether a drag has come to rest
    float PositionDifferenceGate = 50.0f;  // movement below which the content counts as resting
    float ScrollZoomBig = 1.5f;
    float ScrollZoomLitle = 1.0f;
    float ZoomDistance = 50.0f;
    float AditionalPageShift = 5.0f;
    bool shiftPages = true;  // the buttons move by pages, else by itemsAmountShift items
    int itemsAmountShift = 2;
    engine::Ref<engine::SceneObject> Grid;  // owns the tweens
    float ScrollSpeed = 0.0f;               // seconds of every animated move and of the block after it
    bool FocusOnBorder = false;             // the two first and two last items share an offset
    engine::Ref<engine::GridLayout> GridLayoutGroup;
    engine::Ref<engine::RectTransform> DragRect;  // the scrolled content
    int currentPage = 0;
    engine::Ref<ScrollObject> CenterObject;
    std::vector<Page> pages;

    virtual int CurrentPage() const { return currentPage; }
    virtual void Init(const std::vector<ScrollObject*>& scrollObjects);
    virtual void MoveScrollToIndex(int index) = 0;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    virtual void ResetItems();
    virtual void DeleteAll();

    // One item towards the end (`forward`) or the start; nothing at either end or while a move runs.
    void MoveScroll(bool forward);
    void MoveScroll(bool forward, int amount);
    void MoveScrollToIndexInsta(int index);
    // Centres the item and blocks moves for ScrollSpeed seconds; `shift` is not used.
    void ScrollTo(ScrollObject* item, float shift = 0.0f);
    void CheckPage();
    // The item nearest the centre (the first on ties); none without items.
    ScrollObject* CheckCloser() const;
    void SetInterructableSwipeButtons(bool enable);
    engine::Routine StartBlock();

    bool IsBlocked() const { return _block; }
    ScrollAxis Axis() const { return _axis; }

protected:
    explicit ScrollBase(ScrollAxis axis) : _axis(axis) {}

    // The concrete list's fields in their order, under the axis's names (VisualXShift, MoveLeftButton and
    // MoveRightButton, or VisualYShift, MoveUpButton and MoveDownButton); `rightWindow`, when given, after
    // itemsAmountShift as itemsRightWindowAmount.
    void DescribeList(engine::FieldVisitor& visitor, int* rightWindow);

    // The item's index in the list; -1 when it is not in it.
    int IndexOf(const ScrollObject* item) const;
    // +1 when later items lie at growing offsets (vertical), -1 when at shrinking ones (horizontal).
    float Sign() const { return _axis == ScrollAxis::Vertical ? 1.0f : -1.0f; }
    // The content's position along the axis.
    float ContentPosition() const;
    // Eases the content to `to` along the axis over ScrollSpeed seconds (at once when that is 0).
    void MoveContentTo(float to);
    // To the next or previous page start; `false` past the last page that may lead (the last but
    // `keptVisible`) or before the first.
    virtual void MovePage(bool forward) = 0;
    bool MovePageWithin(bool forward, int keptVisible);

    // The item offsets and the two step buttons under the names the concrete list gives them.
    std::vector<float> _itemPositions;
    engine::Ref<engine::Button> _forwardButton;
    engine::Ref<engine::Button> _backButton;
    float _visualShift = 0.0f;

    bool _gridMoving = false;
    float _checkMoveTimer = 0.0f;
    float _cellSize = 0.0f;
    float _gridPrevPosition = 0.0f;
    bool _block = false;

private:
    void OnForwardPage() { MovePage(true); }
    void OnBackPage() { MovePage(false); }
    void OnForwardStep() { MoveScroll(true, itemsAmountShift); }
    void OnBackStep() { MoveScroll(false, itemsAmountShift); }

    ScrollAxis _axis;
};

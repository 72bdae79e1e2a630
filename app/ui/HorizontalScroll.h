#pragma once
#include <vector>

#include "app/ui/ScrollBase.h"
#include "engine/TypeInfo.h"

// A horizontal list laid out by a grid (the main screen's chapters, the achievements book): items grow near
// the centre, a drag that comes to rest snaps the nearest item into place, two arrows step by pages or by
// items, and every move eases over ScrollSpeed seconds. Item i is centred at content x GridXPosition[i].
class HorizontalScroll : public ScrollBase {
public:
    ENGINE_TYPE(HorizontalScroll, ScrollBase)
    HorizontalScroll() : ScrollBase(ScrollAxis::Horizontal) {}
    void Describe(engine::FieldVisitor& visitor) override;

    static constexpr float GridWidthIncrease = 0.0f;
    float& VisualXShift = _visualShift;  // added to an item's x when scrolling to it
    int itemsRightWindowAmount = 0;      // pages that stay visible on the right
    std::vector<float>& GridXPosition = _itemPositions;
    engine::Ref<engine::Button>& MoveLeftButton = _backButton;
    engine::Ref<engine::Button>& MoveRightButton = _forwardButton;

    // Clamped to the pages that can lead; refused while a move runs.
    void MoveScrollToIndex(int index) override;
    // To the next or previous page; never blocked by a running move.
    void MovePage(bool right) override;
};

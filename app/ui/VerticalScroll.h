#pragma once
#include <vector>

#include "app/ui/ScrollBase.h"
#include "engine/TypeInfo.h"

// A vertical list laid out by a grid: after a drag it snaps the item nearest its centre into place, steps
// item by item or page by page with two buttons, and animates every move over ScrollSpeed seconds.
class VerticalScroll : public ScrollBase {
public:
    ENGINE_TYPE(VerticalScroll, ScrollBase)
    VerticalScroll() : ScrollBase(ScrollAxis::Vertical) {}
    void Describe(engine::FieldVisitor& visitor) override;

    static constexpr float GridHeightIncrease = 0.0f;
    float& VisualYShift = _visualShift;                  // not read by the list
    std::vector<float>& GridYPosition = _itemPositions;  // the content offset that centres item i
    engine::Ref<engine::Button>& MoveUpButton = _backButton;
    engine::Ref<engine::Button>& MoveDownButton = _forwardButton;
    bool _routeToParent = false;

    // Animates to the item at `index`; refused while a move runs, nothing for an index outside the items.
    void MoveScrollToIndex(int index) override;
    // Animates to the next or previous page start; no move past the last or before the first page.
    void MovePage(bool down) override;
};

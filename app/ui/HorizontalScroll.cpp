/*
 * Supplies the list's two moves, to an index and by one page, on top of the shared scrolling in
 * ScrollBase, and updates currentPage to match.
 */
#include "app/ui/HorizontalScroll.h"

#include <algorithm>

#include "app/ui/ScrollObject.h"

void HorizontalScroll::Describe(engine::FieldVisitor& v) {
    DescribeList(v, &itemsRightWindowAmount);
}

void HorizontalScroll::MoveScrollToIndex(int index) {
    if (_block || ScrollObjects.empty()) return;
    // With 6 pages and 2 visible on the right, the highest index is 6 - 2 - 1 = 3, so a request
    // for 5 becomes 3. A negative result counts as 0.
    const int highest = static_cast<int>(pages.size()) - itemsRightWindowAmount - 1;
    index = std::clamp(index, 0, std::max(highest, 0));
    // The page limit does not bound the item list, which is what gets indexed next.
    index = std::min(index, static_cast<int>(ScrollObjects.size()) - 1);
    ScrollTo(ScrollObjects[index].Get());
    currentPage = index;
}

void HorizontalScroll::MovePage(bool right) {
    const int target = currentPage + (right ? 1 : -1);
    if (MovePageWithin(right, itemsRightWindowAmount)) currentPage = target;
}

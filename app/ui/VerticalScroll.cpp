/*
 * Supplies what the shared list leaves open for the vertical axis.
 */
#include "app/ui/VerticalScroll.h"

#include "app/ui/ScrollObject.h"

void VerticalScroll::Describe(engine::FieldVisitor& v) {
    DescribeList(v, nullptr);
}

void VerticalScroll::MoveScrollToIndex(int index) {
    if (_block || index < 0 || index >= static_cast<int>(ScrollObjects.size())) return;
    ScrollTo(ScrollObjects[index].Get());
}

void VerticalScroll::MovePage(bool down) {
    // Keeping 0 items back lets a page start at any item, even the last.
    MovePageWithin(down, 0);
}

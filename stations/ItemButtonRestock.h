#pragma once

class ItemButton;

// A refill of one item button by a number of items; copied to each listener.
struct ItemButtonRestock {
    ItemButton* button = nullptr;
    int count = 0;
};

#pragma once

// The hero's slots, each empty, reserved for a coming product, or full.
class Inventory {
public:
    // One slot of the inventory.
    class Slot {};
};

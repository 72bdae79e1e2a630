#pragma once

// One slot of the inventory.
class InventorySlot {};

// The hero's slots, each empty, reserved for a coming product, or full.
class Inventory {
public:
    using Slot = InventorySlot;
};

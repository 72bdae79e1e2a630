#pragma once
#include "stations/Inventory.h"

class LootObject;

// A loot and the inventory slot it filled; copied to each listener.
struct LootAndInventorySlot {
    LootObject* loot = nullptr;
    Inventory::Slot* slot = nullptr;
};

#pragma once
#include "stations/LootObject.h"

// What a cooker hands over to cook: a loot whose execution announces it with cookingItemReady (the
// self-cooking item of its product takes it) instead of putting it into the inventory.
class CookingItem : public LootObject {
public:
    using LootObject::LootObject;
    // Raises cookingItemReady with itself.
    void Execute() override;
};

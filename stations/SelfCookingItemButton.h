#pragma once
#include <vector>

#include "engine/TypeInfo.h"
#include "stations/ItemButton.h"
#include "stations/LootObject.h"

// An item button that cooks by itself.
class SelfCookingItemButton : public ItemButton {
public:
    ENGINE_TYPE(SelfCookingItemButton, ItemButton)
    void Describe(engine::FieldVisitor& visitor) override;

    // Which cooking item gives which loot.
    struct CookingToLoot {
        void Describe(engine::FieldVisitor& visitor);

        LootObject loot;
    };

    std::vector<CookingToLoot> cookingToLootItems;
};

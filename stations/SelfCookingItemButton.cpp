#include "stations/SelfCookingItemButton.h"

#include "engine/FieldVisitor.h"

void SelfCookingItemButton::CookingToLoot::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("loot", loot);
}

void SelfCookingItemButton::Describe(engine::FieldVisitor& visitor) {
    ItemButton::Describe(visitor);
    visitor.Field("cookingToLootItems", cookingToLootItems);
}

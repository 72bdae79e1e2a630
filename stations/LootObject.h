#pragma once
#include <string>

#include "engine/Object.h"
#include "stations/ServiceResult.h"

class ItemButton;
class Product;

// A service result that puts a product into the inventory.
class LootObject : public ServiceResult {
public:
    enum class eLootOrigin : int { compound = 0, productButton = 1 };

    LootObject() = default;
    explicit LootObject(Product* product) : product(product) {}
    void Describe(engine::FieldVisitor& visitor) override;

    // Raises loot with itself.
    void Execute() override;
    // The game parameters' basic-service gain.
    int GetMaxMoodGain() const override;
    // "Loot " and the product's name.
    std::string ToString() const override;

    Product* product = nullptr;
    ItemButton* parentButton = nullptr;
    eLootOrigin origin = eLootOrigin::compound;
};

#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {
class Sprite;
}

// One product: the unit the hero carries and customers ask for; identified by its asset.
class Product : public engine::Asset {
public:
    ENGINE_TYPE(Product, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    engine::Sprite* sprite = nullptr;
};

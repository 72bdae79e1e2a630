#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

// One product: the unit the hero carries and customers ask for.
class Product : public engine::Asset {
public:
    ENGINE_TYPE(Product, engine::Asset)
};

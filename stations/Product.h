#pragma once
#include "engine/Asset.h"

// One product: the unit the hero carries and customers ask for.
class Product : public engine::Asset {
public:
    const char* TypeName() const override { return "Product"; }
};

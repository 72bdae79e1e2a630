#pragma once
#include "engine/Asset.h"

// The balancing asset of one level (one shift).
class LevelBalancing : public engine::Asset {
public:
    const char* TypeName() const override { return "LevelBalancing"; }
};

#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

// The balancing asset of one level (one shift).
class LevelBalancing : public engine::Asset {
public:
    ENGINE_TYPE(LevelBalancing, engine::Asset)
};

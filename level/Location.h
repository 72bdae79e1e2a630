#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

// A location asset with its levels, common scenes and music.
class Location : public engine::Asset {
public:
    ENGINE_TYPE(Location, engine::Asset)
};

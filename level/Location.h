#pragma once
#include "engine/Asset.h"

// A location asset with its levels, common scenes and music.
class Location : public engine::Asset {
public:
    const char* TypeName() const override { return "Location"; }
};

#pragma once
#include <vector>

#include "engine/Asset.h"
#include "engine/TypeInfo.h"
#include "level/LevelComposition.h"

// A location asset with its levels, common scenes and music.
class Location : public engine::Asset {
public:
    ENGINE_TYPE(Location, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    // The location's levels in play order.
    std::vector<LevelComposition> levels;
};

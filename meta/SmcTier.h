#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {
class Sprite;
}

// One likes tier: the cumulative score that completes it (growing from tier to tier) and its icon.
class SmcTier : public engine::Asset {
public:
    ENGINE_TYPE(SmcTier, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    int MaxScore = 0;
    engine::Sprite* TierSprite = nullptr;
};

#pragma once
#include <string>

#include "engine/Color.h"

namespace engine {
class FieldVisitor;
class Sprite;
}  // namespace engine
class UpgradeInfo;

// One likes tier, a record of the likes settings: the cumulative score that completes it (growing from tier
// to tier), its name, reward and sprites, and the shop item it gives as reward.
class SmcTier {
public:
    void Describe(engine::FieldVisitor& visitor);

    // The localized name and reward description.
    std::string NameLocal() const;
    std::string DescriptionLocal() const;
    // The tier's index in the likes manager's tiers; 0 when it is not in them.
    int Number() const;

    std::string Name;
    std::string NameLocalKey;
    int MaxScore = 0;
    std::string RewardDescription;
    engine::Sprite* TierSprite = nullptr;
    // None when the tier has no reward.
    engine::Sprite* RewardSprite = nullptr;
    // The shop item given as reward; none when the tier gives none.
    UpgradeInfo* ShopUpgrade = nullptr;
    engine::Color color;
};

#pragma once

namespace engine {
class FieldVisitor;
}
class UpgradeInfo;

// One likes tier: the score that completes it, its name, reward and sprites. Holds for now the shop item it
// gives as reward.
class SmcTier {
public:
    void Describe(engine::FieldVisitor& visitor);

    // The shop item given as reward; none when the tier gives none.
    UpgradeInfo* ShopUpgrade = nullptr;
};

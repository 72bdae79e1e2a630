/*
 * Serves a tier record's fields to the engine and turns its stored keys into localized text at
 * each call. The record holds no index of its own and asks the enabled likes manager for it.
 */
#include "meta/likes/SmcTier.h"

#include "app/localization/Localization.h"
#include "engine/FieldVisitor.h"
#include "engine/Sprite.h"
#include "meta/likes/SmcManager.h"
#include "meta/shop/UpgradeInfo.h"

void SmcTier::Describe(engine::FieldVisitor& v) {
    v.Field("Name", Name);
    v.Field("NameLocalKey", NameLocalKey);
    v.Field("MaxScore", MaxScore);
    v.Field("RewardDescription", RewardDescription);
    v.Field("TierSprite", TierSprite);
    v.Field("RewardSprite", RewardSprite);
    v.Field("ShopUpgrade", ShopUpgrade);
    v.Field("color", color);
}

std::string SmcTier::NameLocal() const {
    return KTN::Localization::Localize(NameLocalKey);
}

std::string SmcTier::DescriptionLocal() const {
    return KTN::Localization::Localize(RewardDescription);
}

// A result of 0 also comes back while no manager is enabled, so it does not prove that this is the
// first tier.
int SmcTier::Number() const {
    const SmcManager* manager = SmcManager::Instance();
    return manager ? manager->NumberOfTier(this) : 0;
}

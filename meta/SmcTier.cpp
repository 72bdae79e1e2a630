/*
 * Names a tier's fields for the visitor, pairing each member with the string it goes by, from its
 * score to its sprites.
 */
#include "meta/SmcTier.h"

#include "engine/FieldVisitor.h"
#include "engine/Sprite.h"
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

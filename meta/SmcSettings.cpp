#include "meta/SmcSettings.h"

#include "engine/FieldVisitor.h"
#include "meta/shop/UpgradeInfo.h"

void SmcTier::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("ShopUpgrade", ShopUpgrade);
}

void SmcSettings::Describe(engine::FieldVisitor& visitor) {
    SettingsAssetSingleton::Describe(visitor);
    visitor.Field("SmcTiers", SmcTiers);
}

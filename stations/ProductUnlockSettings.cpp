/*
 * Looks up whether a level has an entry in the unlock list and records in the player data that its
 * new products were announced.
 */
#include "stations/ProductUnlockSettings.h"

#include <string>

#include "app/data/LevelBalancing.h"
#include "engine/FieldVisitor.h"
#include "engine/TypeRegistry.h"
#include "framework/PlayerData.h"
#include "stations/Product.h"

void ProductUnlockInfo::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("balancing", balancing);
    visitor.Field("newProducts", newProducts);
}

void ProductUnlockSettings::Describe(engine::FieldVisitor& visitor) {
    SettingsAssetSingleton::Describe(visitor);
    visitor.Field("productUnlocks", productUnlocks);
}

bool ProductUnlockSettings::HasNewProductsForBalancing(const LevelBalancing* balancing) {
    // Without a level there is no number to build a key from.
    if (balancing == nullptr) return false;
    for (const ProductUnlockInfo& entry : productUnlocks) {
        if (entry.balancing != balancing) continue;
        // Level number 12 gives the key "New_products_for_balancing12". Balancings that share a
        // number therefore share one announcement.
        const std::string key = kAnnouncedKey + std::to_string(balancing->levelNumber);
        if (KTN::PlayerData::LoadInt(key, 0) == 0) {
            KTN::PlayerData::SaveInt(key, 1);
            return true;
        }
    }
    return false;
}

void RegisterTypesOfProductUnlockSettings(engine::TypeRegistry& registry) {
    registry.Register<ProductUnlockSettings>();
}

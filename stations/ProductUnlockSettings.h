#pragma once
#include <vector>

#include "engine/TypeInfo.h"
#include "framework/SettingsAssetSingleton.h"

class LevelBalancing;
class Product;

// The products a level introduces.
struct ProductUnlockInfo {
    void Describe(engine::FieldVisitor& visitor);
    LevelBalancing* balancing = nullptr;
    std::vector<Product*> newProducts;
};

// The global list of the levels that introduce products, and whether a level's announcement of its new
// products is still due for the current profile: once per level number, stored as
// "New_products_for_balancing" followed by the number.
class ProductUnlockSettings : public KTN::SettingsAssetSingleton<ProductUnlockSettings> {
public:
    ENGINE_TYPE(ProductUnlockSettings, KTN::SettingsAssetSingleton<ProductUnlockSettings>)
    static constexpr KTN::ScriptableSingletonFolderAttribute<ProductUnlockSettings> scriptableSingletonFolder{
        "Parameters"};
    static constexpr const char* kAnnouncedKey = "New_products_for_balancing";

    void Describe(engine::FieldVisitor& visitor) override;
    // True, storing the key as 1, the first time for the profile and the level's number when the level has
    // an entry; false otherwise (a stored value other than 0 counts as announced).
    bool HasNewProductsForBalancing(const LevelBalancing* balancing);

    std::vector<ProductUnlockInfo> productUnlocks;
};

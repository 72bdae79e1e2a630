#include "meta/shop/Shop.h"

#include "engine/Component.h"
#include "engine/Runtime.h"
#include "engine/RuntimeLocal.h"
#include "stations/IUpgradable.h"

void Shop::LoadAndApplyLocationPurchases(std::string_view /*location*/) {
    for (engine::Component* component :
         engine::Runtime::Current().FindObjectsOfType<engine::Component>(true)) {
        auto* upgradable = dynamic_cast<IUpgradable*>(component);
        if (upgradable == nullptr) continue;
        const int preset = upgradable->CurrentUpgradeLevel();
        for (int k = 0; k < preset; ++k) upgradable->ApplyUpgradeLevel(k);
        upgradable->DisplayUpgradable(upgradable->IsAvailableForGameplay());
    }
}

namespace {
struct ShopLocations {
    std::vector<std::string> names;
};
}  // namespace

std::vector<std::string>& Shop::applyLocationUpgrades() {
    return engine::RuntimeLocal<ShopLocations>::Get().names;
}

void Shop::LoadAndApplyAllLocationPurchases() {
    for (const std::string& location : applyLocationUpgrades()) LoadAndApplyLocationPurchases(location);
}

bool Shop::IsJustUpgraded(IUpgradable* /*upgradable*/) {
    // The shop has no items yet, so none is marked.
    return false;
}

#pragma once
#include <string_view>

#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

// The upgrade shop.
class Shop : public KTN::KTNComponent {
public:
    ENGINE_TYPE(Shop, KTN::KTNComponent)

    // Applies the stored purchases of the location to the upgradable objects of the loaded scenes. No
    // upgradable object exists yet, so there is nothing to apply.
    static void LoadAndApplyLocationPurchases(std::string_view location);
};

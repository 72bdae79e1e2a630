#pragma once
#include <string_view>

#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

class IUpgradable;

// The upgrade shop.
class Shop : public KTN::KTNComponent {
public:
    ENGINE_TYPE(Shop, KTN::KTNComponent)

    // At the start of a level, for every upgradable object of the loaded scenes (inactive ones included):
    // applies the levels below its preset level, then shows it when it is in play. Stored purchases come
    // with the shop's items.
    static void LoadAndApplyLocationPurchases(std::string_view location);
    // Tells the upgradable when the shop item of its id is marked just upgraded, clearing the mark.
    // Answers false.
    static bool IsJustUpgraded(IUpgradable* upgradable);
};

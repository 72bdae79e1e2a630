#pragma once
#include <string>
#include <string_view>
#include <vector>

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
    // Applies the purchases of every location in `applyLocationUpgrades`, as a level start applies its
    // location's.
    static void LoadAndApplyAllLocationPurchases();
    // The locations (asset names) whose purchases a cinematic applies (class-wide; empty at first).
    static std::vector<std::string>& applyLocationUpgrades();
    // Tells the upgradable when the shop item of its id is marked just upgraded, clearing the mark.
    // Answers false.
    static bool IsJustUpgraded(IUpgradable* upgradable);
};

#pragma once
#include <glm/vec2.hpp>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
}
class ShopUpgrade;

// What the upgrade shop reads and applies on an object of a level: its upgrade levels, where the shop
// draws its outline and price tag, and its identifiers.
class IUpgradable {
public:
    virtual ~IUpgradable() = default;

    virtual std::vector<ShopUpgrade>& AvailableUpgrades() = 0;
    virtual void AvailableUpgrades(std::vector<ShopUpgrade> value) = 0;
    virtual int CurrentUpgradeLevel() const = 0;
    virtual void CurrentUpgradeLevel(int value) = 0;
    virtual bool FullyUpgraded() const = 0;
    // Applies the change of that level on top of the levels below it.
    virtual void ApplyUpgradeLevel(int upgrade) = 0;
    virtual void DisplayUpgradable(bool display) = 0;
    virtual bool IsAvailableForGameplay() const = 0;
    virtual glm::vec2 ShopOutlinePosition() const = 0;
    virtual void ShopOutlinePosition(glm::vec2 value) = 0;
    virtual glm::vec2 ShopPriceTagPosition() const = 0;
    virtual void ShopPriceTagPosition(glm::vec2 value) = 0;
    virtual engine::SceneObject* GetSceneObject() const = 0;
    // Purchases are stored under it.
    virtual std::string GetIdentifier() const = 0;
    // Matched against the shop item's id.
    virtual std::string GetShopId() const = 0;
    virtual void SetJustUpgraded(bool upgraded) = 0;
};

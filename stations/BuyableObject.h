#pragma once
#include <string>
#include <vector>

#include "characters/AnchorReference.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "stations/IUpgradable.h"
#include "stations/ShopUpgrade.h"

namespace engine {
class SpriteRenderer;
}
class GameButton;
class LevelComposition;
class Pulse;
class Station;
// The scale pulse's type, named apart from the field that holds one.
using PulseComponent = Pulse;

// A scene object of a location that the shop upgrades without being a game button (a decoration, a piece
// of furniture, an appliance): one sprite per bought level, and each applied level's bonuses go to the
// object itself and to the stations and game buttons linked to it. Hidden while not bought unless
// notDisableImage.
class BuyableObject : public KTN::KTNComponent, public IUpgradable {
public:
    ENGINE_TYPE(BuyableObject, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    // Error lines for a level list the shop cannot use; changes nothing.
    void SanityCheck() override;

    // IUpgradable.
    std::vector<ShopUpgrade>& AvailableUpgrades() override { return availableUpgrades; }
    void AvailableUpgrades(std::vector<ShopUpgrade> value) override { availableUpgrades = std::move(value); }
    int CurrentUpgradeLevel() const override { return currentUpgradeLevel; }
    void CurrentUpgradeLevel(int value) override { currentUpgradeLevel = value; }
    bool FullyUpgraded() const override;
    // The level's sprite, then its bonuses (last to first) to the object, to every linked station and to
    // every linked game button. A negative index does nothing; one past the levels writes an error line.
    void ApplyUpgradeLevel(int upgrade) override;
    void DisplayUpgradable(bool display) override;
    bool IsAvailableForGameplay() const override { return currentUpgradeLevel > 0; }
    glm::vec2 ShopOutlinePosition() const override;
    void ShopOutlinePosition(glm::vec2 value) override { shopOutlinePosition.ScreenOffset(value); }
    glm::vec2 ShopPriceTagPosition() const override;
    void ShopPriceTagPosition(glm::vec2 value) override { shopPriceTagPosition.ScreenOffset(value); }
    engine::SceneObject* GetSceneObject() const override { return Component::GetSceneObject(); }
    std::string GetIdentifier() const override;
    std::string GetShopId() const override { return shopUpgradeId; }
    void SetJustUpgraded(bool upgraded) override { justUpgraded = upgraded; }

    // The upgrade particles at the object, when it shows a sprite.
    void FlickBlink();
    virtual std::string priceTagIcon() const { return "priceTagIcon"; }

    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    std::vector<ShopUpgrade> availableUpgrades;
    int currentUpgradeLevel = 0;
    std::string shopUpgradeId;
    AnchorReference shopOutlinePosition;
    AnchorReference shopPriceTagPosition;
    bool notDisableImage = false;
    std::vector<engine::Ref<Station>> Upgradables;
    std::vector<engine::Ref<GameButton>> ButtonUpgradables;
    engine::Ref<PulseComponent> Pulse;
    bool justUpgraded = false;

private:
    void OnStartOfShift(LevelComposition* composition);
    void ShoppingFinished() {}
    // The owner of the start-of-shift listener, which lasts from creation to destruction.
    char startOfShiftOwner = 0;
};

#pragma once
#include <vector>

#include "app/data/AnimationPropsSettings.h"
#include "characters/AnchorReference.h"
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "stations/Station.h"
#include "stations/StationParameters.h"

namespace engine {
class Sprite;
}
namespace KTN {
class SFX;
}
class CompoundAssembler;
class DeliveryGuy;
class ItemButton;
class ProductButton;
class Treatment;
class VaultRestocker;

// The delivery kind of a station: how much a delivery brings and when one is called.
class DeliveryStationParameters : public StationParameters {
public:
    ENGINE_TYPE(DeliveryStationParameters, StationParameters)
    void Describe(engine::FieldVisitor& visitor) override;

    // Added to each product button per delivery.
    int ProductIncreaseValue = 0;
    // A button at or below this quantity calls a delivery.
    int SummonDeliveryValue = 0;
    KTN::SFX* FulfilDeliverySfx = nullptr;
    // Game milliseconds before the delivery guy is available again.
    int DeliveryGuyWaitingTime = 0;
};

// Restocks a set of product buttons (or the vault, for money) through its delivery guy: a low button calls
// him, serving him refills the whole set. Not entered in the station registry.
class DeliveryStation : public Station {
public:
    ENGINE_TYPE(DeliveryStation, Station)
    void Describe(engine::FieldVisitor& visitor) override;
    void OnEnabled() override;
    bool AccessibleByHero() const override { return true; }
    // The base arrival; a delivery guy arriving here is made to ask to be served.
    void CustomerHasArrived(Customer* customer) override;

    void ItemConsumed(ProductButton* productButton);
    void CompoundConsumed(CompoundAssembler* compoundAsembler);
    void VaultRectock();
    void OnLevelFinished();
    // Ignored while busy: sets the balloon pictures, sends the guy and marks the station busy.
    void SummonDeliveryGuy();
    // The set gains its quantity (or the vault its money) and the station is free again.
    virtual void FulfilDelivery();
    // A refill of the low active buttons without a delivery (no shop bonus).
    void AutoRestock();
    bool IsMoneyStation() const { return moneyDelivery; }

    // Added to each delivery refill (class-wide, set by a shop bonus; 0 at start).
    static int& UpgradeModificator();

    AnchorReference StartPoint;
    DeliveryStationParameters* Params = nullptr;
    std::vector<ItemButton*> productButtons;
    engine::Sprite* moneySprite = nullptr;
    VaultRestocker* vault = nullptr;
    bool moneyDelivery = false;
    AnimationPropsSettings prop;
    engine::Ref<DeliveryGuy> deliveryGuy;
    Treatment* deliveryService = nullptr;
    bool busy = false;

private:
    // Active in the scene and at or below the summon value.
    bool IsLow(ItemButton* button) const;
    void Refill(ItemButton* button, int amount);
};

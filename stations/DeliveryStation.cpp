/*
 * Keeps a set of item buttons, or a vault for money, in stock through a delivery guy. Consumption
 * events lead to SummonDeliveryGuy, which prepares the service's balloon pictures, sends the guy
 * through the DeliveryManager and sets busy. His arrival is passed back to the manager, and
 * FulfilDelivery hands out the goods and clears busy. While busy is set, further low-stock events
 * are dropped, so one delivery answers them together. AutoRestock tops up stock without a guy and
 * leaves busy alone.
 */
#include "stations/DeliveryStation.h"

#include <string>

#include "app/data/GameParameters.h"
#include "characters/Character.h"
#include "engine/FieldVisitor.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Sprite.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "framework/SFX.h"
#include "framework/SFXSingletonPlayer.h"
#include "stations/ItemButton.h"
#include "stations/ProductButton.h"
#include "stations/Service.h"
#include "stations/StoryHook.h"
#include "stations/bar/BarRestockers.h"
#include "stations/hotel/DeliveryGuy.h"
#include "stations/hotel/DeliveryManager.h"

namespace {
constexpr size_t kMaxButtons = 64;
}

void DeliveryStationParameters::Describe(engine::FieldVisitor& visitor) {
    StationParameters::Describe(visitor);
    visitor.Field("ProductIncreaseValue", ProductIncreaseValue);
    visitor.Field("SummonDeliveryValue", SummonDeliveryValue);
    visitor.Field("FulfilDeliverySfx", FulfilDeliverySfx);
    visitor.Field("DeliveryGuyWaitingTime", DeliveryGuyWaitingTime);
}

void DeliveryStation::Describe(engine::FieldVisitor& visitor) {
    Station::Describe(visitor);
    visitor.Field("StartPoint", StartPoint);
    visitor.Field("productButtons", productButtons, kMaxButtons);
    visitor.Field("moneySprite", moneySprite);
    visitor.Field("vault", vault);
    visitor.Field("moneyDelivery", moneyDelivery);
    visitor.Field("prop", prop);
}

void DeliveryStation::OnEnabled() {
    // A game button's enabling only: the delivery station is never offered to customers by the registry.
    GameButton::OnEnabled();
    {
        // The event context lives only inside these braces, so it is released before the
        // parameters are read.
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.productButtonConsumed.AddListener(KTN::Listener::Of(this, &DeliveryStation::ItemConsumed));
        events.compoundConsumed.AddListener(KTN::Listener::Of(this, &DeliveryStation::CompoundConsumed));
        events.vaultNeedsRestock.AddListener(KTN::Listener::Of(this, &DeliveryStation::VaultRectock));
        events.levelFinished.AddListener(KTN::Listener::Of(this, &DeliveryStation::OnLevelFinished));
    }
    // The cast gives null both for missing parameters and for parameters of another type. The
    // station stays enabled then, but IsLow answers false for its buttons, so consumption calls no
    // delivery.
    Params = dynamic_cast<DeliveryStationParameters*>(parameters);
    if (Params == nullptr)
        engine::Debug::LogError("Delivery Station Parameters should be assigned to delivery station!");
    // Cleared first so that enabling again cannot keep the service of earlier parameters. Only the
    // first service counts; if it is no Treatment, the guy is still sent but no balloon pictures
    // are set.
    deliveryService = nullptr;
    if (Params != nullptr && !Params->services.empty())
        deliveryService = dynamic_cast<Treatment*>(Params->services.front());
}

void DeliveryStation::CustomerHasArrived(Customer* customer) {
    Station::CustomerHasArrived(customer);
    // Other customers get the base arrival alone.
    if (dynamic_cast<DeliveryGuy*>(customer) != nullptr)
        if (DeliveryManager* manager = DeliveryManager::Instance()) manager->DeliveryGuyAskForServe(this);
}

// The limit itself counts as low: with SummonDeliveryValue 2, quantities 2 and below qualify and 3
// does not. The alive test comes first because the later ones dereference the button.
bool DeliveryStation::IsLow(ItemButton* button) const {
    return engine::IsAlive(button) && Params != nullptr &&
           button->CurrentQuantity() <= Params->SummonDeliveryValue &&
           button->GetSceneObject()->ActiveInHierarchy();
}

// The event may concern a button outside this set, so it is matched by pointer first and ignored
// if not found. Only the consumed button is tested for low stock.
void DeliveryStation::ItemConsumed(ProductButton* productButton) {
    for (ItemButton* button : productButtons)
        if (button == productButton) {
            if (IsLow(button)) SummonDeliveryGuy();
            return;
        }
}

// The event names an assembler and not the buttons it drew from, so the set is searched. The first
// low button is enough, as one delivery refills them all.
void DeliveryStation::CompoundConsumed(CompoundAssembler* /*compoundAsembler*/) {
    for (ItemButton* button : productButtons)
        if (IsLow(button)) {
            SummonDeliveryGuy();
            return;
        }
}

void DeliveryStation::VaultRectock() {
    if (moneyDelivery) SummonDeliveryGuy();
}

void DeliveryStation::OnLevelFinished() {
    StoryHook::Installed().ClearAllBalloons();
}

void DeliveryStation::SummonDeliveryGuy() {
    // Without this, a second event during a delivery would send the guy again and add the prop a
    // second time.
    if (busy) return;
    if (deliveryService != nullptr) {
        // The same service object is reused for each delivery, so the pictures of the last one
        // must go or the list would grow.
        deliveryService->MultiSprites.clear();
        if (moneyDelivery) {
            deliveryService->MultiSprites.push_back(moneySprite);
        } else {
            // Buttons inactive in the scene are left out of the pictures, although FulfilDelivery
            // refills them as well.
            for (ItemButton* button : productButtons)
                if (engine::IsAlive(button) && button->GetSceneObject()->ActiveInHierarchy())
                    deliveryService->MultiSprites.push_back(button->GetSprite());
        }
        if (productButtons.empty()) {
            // Nothing to take the balloon picture from: a money delivery shows its money instead.
            engine::Debug::LogError("DeliveryStation " + name() +
                                    " has no productButtons for its balloon picture");
            deliveryService->SetBalloonSprite(moneyDelivery ? moneySprite : nullptr);
        } else if (engine::IsAlive(productButtons.front())) {
            deliveryService->SetBalloonSprite(productButtons.front()->GetSprite());
        }
    }
    DeliveryManager* manager = DeliveryManager::Instance();
    if (manager != nullptr) manager->DeliveryGuyGoToDeliveryStation(this);
    // The guy is looked up by station, so this has to follow the call that sends him here. He is
    // remembered so that FulfilDelivery can take the prop from him.
    if (prop.propTemplate != nullptr && manager != nullptr) {
        deliveryGuy = manager->GetGuyByStation(this);
        if (DeliveryGuy* guy = deliveryGuy.Get())
            if (Character* character = guy->GetCharacter()) character->AddPropInternal(prop);
    }
    busy = true;
}

// The new quantity is stored before the material, transparency and event steps, so whatever reads
// it there sees the refilled amount. No upper limit is applied here: 4 plus 5 gives 9.
void DeliveryStation::Refill(ItemButton* button, int amount) {
    button->FlickBlink();
    button->CurrentQuantity(button->CurrentQuantity() + amount);
    button->CheckMaterialForQuantity();
    button->SetProductTransparency();
    KTN::GameEventSystem::Events().restockItemButton.Invoke(button);
}

void DeliveryStation::FulfilDelivery() {
    if (moneyDelivery) {
        if (engine::IsAlive(vault))
            vault->OnMoneyIncome(false);
        else
            engine::Debug::LogError("DeliveryStation " + name() + " delivers money but has no vault");
    } else {
        // With a ProductIncreaseValue of 5 and a shop bonus of 2, each button gains 7. Without
        // parameters only the bonus is left.
        const int amount = (Params != nullptr ? Params->ProductIncreaseValue : 0) + UpgradeModificator();
        for (ItemButton* button : productButtons) {
            if (!engine::IsAlive(button)) continue;
            Refill(button, amount);
            // This runs once per button, so HaveProp is asked each time and a release is tried
            // only while he still holds something.
            if (DeliveryGuy* guy = deliveryGuy.Get())
                if (Character* character = guy->GetCharacter(); character != nullptr && character->HaveProp())
                    character->ReleaseProp(prop, glm::vec3(0.0f), true);
        }
    }
    if (Params != nullptr && Params->FulfilDeliverySfx != nullptr) {
        const GameParameters* game = GameParameters::Instance();
        KTN::SFXSingletonPlayer::StaticPlay(Params->FulfilDeliverySfx, game ? game->miniGameAMG : nullptr);
    }
    busy = false;
}

// Unlike a delivery, this passes true to the vault and touches only low buttons. With a limit of 2
// and an increase of 5, a button at 2 goes to 7 and one at 3 stays.
void DeliveryStation::AutoRestock() {
    if (moneyDelivery) {
        if (engine::IsAlive(vault)) vault->OnMoneyIncome(true);
        return;
    }
    if (Params == nullptr) return;
    for (ItemButton* button : productButtons)
        if (IsLow(button)) Refill(button, Params->ProductIncreaseValue);
}

void RegisterTypesOfDeliveryStation(engine::TypeRegistry& registry) {
    registry.Register<DeliveryStationParameters>();
    registry.Register<DeliveryStation>();
}

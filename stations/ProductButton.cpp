/*
 * Lets the hero fetch a product into the inventory. A click announces itself and reserves a slot,
 * CanHeroWorkOnButton decides whether the work may begin, and OnWorkFinished hands over the loot
 * and takes one item from the button.
 */
#include "stations/ProductButton.h"

#include <memory>

#include "app/data/GameParameters.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "stations/Inventory.h"
#include "stations/Product.h"
#include "stations/WorkStateParam.h"

void ProductButton::Describe(engine::FieldVisitor& visitor) {
    ItemButtonWithResult::Describe(visitor);
    visitor.Field("loot", loot);
}

void ProductButton::OnClicked() {
    ItemButtonWithResult::OnClicked();
    KTN::GameEventSystem::Events().productClicked.Invoke(this);
    // The click events above go out even for an unavailable button; just the reservation needs an
    // item.
    if (!IsAvailable()) return;
    if (Inventory* inventory = Inventory::Current())
        inventory->ReserveSlot(std::make_shared<ProductReservation>(loot.product));
}

GameButton::ParamList ProductButton::CreateStateParams() {
    return {std::make_shared<WorkStateParam<ProductButton>>(this, workAnimation)};
}

bool ProductButton::CanHeroWorkOnButton(Hero* /*hero*/) {
    if (loot.product == nullptr) return true;
    if (!IsAvailable()) return false;
    const Inventory* inventory = Inventory::Current();
    // A reservation for this product, such as the one made by OnClicked, permits the work even in
    // a full inventory. Without one, a full inventory refuses it and raises inventoryFull.
    if (inventory == nullptr || inventory->ContainsReservationFor(loot.product) || !inventory->IsFull())
        return true;
    KTN::GameEventSystem::Events().inventoryFull.Invoke(loot.product);
    return false;
}

void ProductButton::OnWorkFinished(GameButton* button) {
    // Work events of other buttons can arrive here too.
    if (button != this) return;
    ENGINE_WARN_IF(result() == nullptr,
                   name() + " received a finish work event but has no Service to execute");
    if (!IsAvailable()) return;
    if (const GameParameters* game = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(onWorkFinishedSFX, game->stationAMG);
    // Filled in before Execute, so whatever handles the loot can see its source.
    loot.parentButton = this;
    loot.origin = LootObject::eLootOrigin::productButton;
    loot.Execute();
    ConsumeItem();
    // Raised after ConsumeItem, so listeners find the item already taken.
    KTN::GameEventSystem::Events().productButtonConsumed.Invoke(this);
}

void ProductButton::SanityCheck() {
    ItemButtonWithResult::SanityCheck();
    if (loot.product == nullptr) engine::Debug::LogError("ProductButton " + name() + " has no loot");
}

void RegisterTypesOfProductButton(engine::TypeRegistry& registry) {
    registry.Register<ProductButton>();
}

/*
 * Prepares a delivery's parcel at the start and carries out the exchange later. Init creates the
 * parcel instance that the hand-over will attach to the hero, so it has to run first. HandOver
 * only starts a routine on the hero; the payment, the success event and the parcel's move all
 * follow once the give time has passed.
 */
#include "level/Delivery.h"

#include <memory>

#include "characters/Character.h"
#include "characters/Hero.h"
#include "engine/FieldVisitor.h"
#include "engine/Resources.h"
#include "engine/Routine.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/clock/WaitForLevelTime.h"
#include "level/objectives/DeliveryMan.h"
#include "level/objectives/DeliveryObjective.h"
#include "stations/Service.h"

void Delivery::Describe(engine::FieldVisitor& visitor) {
    visitor.Field("deliveryManExchangeAnimation", deliveryManExchangeAnimation);
    visitor.Field("heroExchangeAnimation", heroExchangeAnimation);
    visitor.Field("stockAnimation", stockAnimation);
    visitor.Field("giveTime", giveTime);
    visitor.Field("carriedObjectTemplate", carriedObjectTemplate);
    visitor.Field("stockObject", stockObject);
    visitor.Field("deliveryManTemplate", deliveryManTemplate);
    visitor.Field("cancelDelay", cancelDelay);
    visitor.Field("productRequest", productRequest);
}

void Delivery::Init(DeliveryObjective* objective, int index) {
    owner = objective;
    // Only 0 is replaced; a delay set on the delivery itself takes precedence over the schedule's.
    if (cancelDelay == 0 && objective != nullptr) cancelDelay = objective->appearances.Duration();
    // Without a template no instance is made, and the hand-over later skips the parcel.
    if (const engine::SceneObject* parcel = carriedObjectTemplate.Get()) {
        engine::SceneObject* instance = engine::Instantiate(parcel, nullptr);
        instance->SetName("Parcel " + std::to_string(index));
        instance->SetActive(false);
        instanciedObject = instance;
    }
    if (engine::SceneObject* stock = stockObject.Get()) stock->SetActive(false);
}

namespace {
// Both pointers are held across the wait, so the hero and the delivery must outlive the give time.
engine::Routine HandingOver(Hero* hero, Delivery* delivery) {
    if (delivery == nullptr) co_return;
    auto wait = std::make_shared<KTN::WaitForDurationInLevel>(delivery->giveTime);
    co_await wait;
    auto& events = KTN::GameEventSystem::Events();
    // Only the first product of the request is consumed, whatever else it lists.
    if (delivery->productRequest != nullptr && !delivery->productRequest->products.empty())
        events.inventoryProductConsumed.Invoke(delivery->productRequest->products.front());
    // With a stock object the delivery is not over yet, as the parcel still has to be put down, so
    // no success is raised here.
    if (!delivery->stockObject) events.deliverySuccess.Invoke(delivery);
    if (engine::SceneObject* parcel = delivery->instanciedObject.Get()) {
        Character* character = hero->GetCharacter();
        engine::Transform* hand = character ? character->rightHand.Get() : nullptr;
        // A hero without a character or a right hand carries the parcel on its own transform
        // instead.
        parcel->GetTransform()->SetParent(hand ? hand : hero->GetTransform(), false);
    }
}
}  // namespace

// Returns before the exchange has taken effect. A null delivery ends the routine at once, but the
// hero must exist.
void Delivery::HandOver(Hero* hero, Delivery* delivery) {
    hero->StartRoutine(HandingOver(hero, delivery));
}

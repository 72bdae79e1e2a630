/*
 * Runs a shift's deliveries, from the appearance schedule to the count of parcels received.
 * Initialize starts the schedule; each appearance moves deliveryIndex on and starts Deliver, which
 * waits for the previous man to go before it sets currentDelivery and spawns the next one. The
 * hero's checks, his parameters and the message position read currentDelivery, while Work goes by
 * deliveryIndex, which can already be one appearance ahead while a man is leaving. Success comes
 * back as a game event, and only that event advances the progress and ends the objective.
 */
#include "level/objectives/DeliveryObjective.h"

#include <fmt/format.h>

#include <memory>

#include "app/data/LevelBalancing.h"
#include "app/ui/Pointable.h"
#include "characters/Character.h"
#include "characters/Hero.h"
#include "characters/MoveToParam.h"
#include "characters/TimedAnimationPlayer.h"
#include "engine/FieldVisitor.h"
#include "engine/LogCheck.h"
#include "engine/MethodBinding.h"
#include "engine/Runtime.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/debug/CheatFunction.h"
#include "level/LevelComposition.h"
#include "level/LevelScheduler.h"
#include "level/WorkOnObjectiveState.h"
#include "level/objectives/DeliveryMan.h"
#include "stations/Inventory.h"
#include "stations/Service.h"

void DeliveryObjective::Describe(engine::FieldVisitor& visitor) {
    BaseObjective::Describe(visitor);
    visitor.Field("deliverySpawn", deliverySpawn);
    visitor.Field("deliveryPosition", deliveryPosition);
    visitor.Field("stockPositions", stockPositions);
    visitor.Field("deliveries", deliveries);
    visitor.Field("deliverAmountToComplete", deliverAmountToComplete);
    visitor.Field("appearances", appearances);
}

void DeliveryObjective::OnEnabled() {
    {
        // The context lives only for these four registrations and is gone before the base class is
        // enabled.
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.startOfShift.AddListener(KTN::Listener::Of(this, &DeliveryObjective::OnStartOfShift));
        events.levelLoaded.AddListener(KTN::Listener::Of(this, &DeliveryObjective::OnLevelLoaded));
        events.deliveryCanceled.AddListener(KTN::Listener::Of(this, &DeliveryObjective::OnDeliveryCanceled));
        events.deliverySuccess.AddListener(KTN::Listener::Of(this, &DeliveryObjective::OnDeliverySuccess));
    }
    if (KTN::Pointable* own = pointable.Get()) own->SetEnabled(false);
    BaseObjective::OnEnabled();
}

void DeliveryObjective::OnDisabled() {
    BaseObjective::OnDisabled();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

void DeliveryObjective::OnLevelLoaded(LevelComposition* composition) {
    // Without a composition or its balancing the old duration stays, and Initialize turns to the
    // scheduler if that is still 0 or less.
    if (composition != nullptr && composition->balancing != nullptr)
        shiftDuration = composition->balancing->serviceDuration;
}

void DeliveryObjective::OnStartOfShift(LevelComposition* /*composition*/) {
    Initialize();
}

void DeliveryObjective::Initialize() {
    BaseObjective::Initialize();
    progressCount = 0;
    // DeliveryManSpawn increments before it reads, so -1 makes the first appearance use entry 0.
    deliveryIndex = -1;
    ENGINE_FAIL_IF(deliveries.empty(),
                   fmt::format("DeliveryObjective '{}': deliveries is empty; no delivery comes", name()));
    // One live stock object among the entries is enough to require a stock point. When no entry
    // has one, empty stockPositions are accepted and DeliveryManSpawn leaves stockPosition as it
    // is.
    bool stocks = false;
    for (const Delivery& delivery : deliveries) stocks = stocks || delivery.stockObject.IsAlive();
    ENGINE_FAIL_IF(
        stocks && stockPositions.Count() < 1,
        fmt::format(
            "DeliveryObjective '{}': stockPositions has no point for the parcels to stock; no delivery comes",
            name()));
    for (size_t i = 0; i < deliveries.size(); ++i) deliveries[i].Init(this, static_cast<int>(i));
    if (shiftDuration <= 0) {
        // The level may have loaded before this objective listened; its balancing is the scheduler's.
        const LevelScheduler* scheduler = LevelScheduler::Instance();
        if (scheduler != nullptr && scheduler->CurrentLevel != nullptr)
            shiftDuration = scheduler->CurrentLevel->serviceDuration;
    }
    // Both listeners are in place before the schedule starts, so an appearance at its very
    // beginning is heard.
    appearances.show.AddListener(KTN::Listener::Of(this, &DeliveryObjective::DeliveryManSpawn));
    appearances.hide.AddListener(KTN::Listener::Of(this, &DeliveryObjective::CancelDelivery));
    StartRoutine(appearances.Tick(shiftDuration));
}

// The index counts appearances and wraps over the entries: with 3 deliveries, index 4 gives entry
// 1. A negative index, as before the first appearance, is turned away before the cast, which would
// make it a huge unsigned number.
Delivery* DeliveryObjective::DeliveryAt(int index) {
    if (deliveries.empty() || index < 0) return nullptr;
    return &deliveries[static_cast<size_t>(index) % deliveries.size()];
}

void DeliveryObjective::DeliveryManSpawn() {
    ++deliveryIndex;
    Delivery* delivery = DeliveryAt(deliveryIndex);
    if (delivery == nullptr) return;
    // Stock points are dealt out by appearance, not by entry. With 3 deliveries and 2 points,
    // entry 0 gets point 0 at appearance 0 and point 1 at appearance 3, since 3 % 2 is 1; the
    // later point replaces the earlier one.
    if (const int points = stockPositions.Count(); points > 0)
        if (const AnchorPoint* point = stockPositions.Item(deliveryIndex % points))
            delivery->stockPosition = *point;
    StartRoutine(Deliver(delivery));
}

// Checks once a frame whether the previous man is destroyed or switched off, which is how he ends
// his walk out. The first delivery has no man to wait for and goes straight on.
engine::Routine DeliveryObjective::Deliver(Delivery* delivery) {
    // The previous delivery man has not left yet.
    while (man.IsAlive() && man->GetSceneObject()->ActiveInHierarchy()) co_await engine::WaitForNextFrame{};
    // Set before Spawn, which starts the delivery at once, so whatever runs from there already
    // finds the new entry.
    currentDelivery = delivery;
    man = DeliveryMan::Spawn(delivery, GetTransform());
    CheckForMaterialsToControl();
}

void DeliveryObjective::OnClicked() {
    KTN::GameEventSystem::Events().objectiveClicked.Invoke(this);
}

// A delivery that asks for nothing passes even with a null hero. One that asks for products needs
// a hero with an inventory, otherwise the answer is false.
bool DeliveryObjective::CanHeroWorkOnButton(Hero* hero) {
    if (currentDelivery == nullptr) return false;
    const ProductRequest* request = currentDelivery->productRequest;
    if (request == nullptr || request->products.empty()) return true;
    const Inventory* inventory = hero ? hero->GetInventory() : nullptr;
    return inventory != nullptr && inventory->ContainsProduct(request->products);
}

GameButton::ParamList DeliveryObjective::CreateStateParams() {
    ParamList params{std::make_shared<WorkOnObjectiveStateParam>(this)};
    // The hero's products are checked again here: without an asked product he gets the work
    // parameter alone, with no walk and no put-down.
    if (currentDelivery != nullptr && currentDelivery->stockObject.IsAlive() &&
        CanHeroWorkOnButton(Hero::Instance())) {
        params.push_back(std::make_shared<MoveToParam>(currentDelivery->stockPosition));
        params.push_back(std::make_shared<DeliveryStates::StockDeliveryStateParams>(currentDelivery));
    }
    return params;
}

// Ends at once without an animation when no delivery has appeared yet or no character is given;
// otherwise it lasts as long as the animation, so the caller can wait on it.
engine::Routine DeliveryObjective::Work(CharacterBehaviour* character) {
    const Delivery* delivery = DeliveryAt(deliveryIndex);
    if (delivery == nullptr || character == nullptr) co_return;
    engine::Routine play =
        TimedAnimationPlayer::PlayOn(delivery->heroExchangeAnimation, character->GetCharacter(), 0);
    co_await std::move(play);
}

// A live stock object wins even over custom points. A man who is gone or has no character falls
// through to the base position.
glm::vec3 DeliveryObjective::MessagePosition() {
    if (currentDelivery != nullptr)
        if (const engine::SceneObject* stock = currentDelivery->stockObject.Get())
            return stock->GetTransform()->GetPosition();
    if (customMessagePosition.Count() < 1) {
        DeliveryMan* deliveryMan = man.Get();
        if (Character* character = deliveryMan ? deliveryMan->GetCharacter() : nullptr)
            return character->GetBalloonAnchorPosition();
    }
    return BaseObjective::MessagePosition();
}

#if GAME_DEVELOPMENT
// Takes the same path as a scheduled appearance, so it uses up the next delivery and still waits
// for the previous man to leave.
void DeliveryObjective::StartDelivery() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    if (runtime == nullptr) return;
    if (auto* objective = runtime->FindObjectOfType<DeliveryObjective>()) objective->DeliveryManSpawn();
}

void DeliveryObjective::StopDelivery() {
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent())
        runtime->FindObjectOfType<DeliveryObjective>();
}

void DeliveryObjective::Reflect(engine::Reflection<DeliveryObjective>& r) {
    r.Add(KTN::Cheat(engine::StaticMethod("StartDelivery", &DeliveryObjective::StartDelivery),
                     KTN::CheatCategory::InGame));
    r.Add(KTN::Cheat(engine::StaticMethod("StopDelivery", &DeliveryObjective::StopDelivery),
                     KTN::CheatCategory::InGame));
}
#endif

void DeliveryObjective::OnDeliverySuccess(Delivery* delivery) {
    if (delivery == nullptr) return;
    // The carried parcel disappears as the stocked one appears, so the two read as one object
    // being put down.
    if (engine::SceneObject* parcel = delivery->instanciedObject.Get()) parcel->SetActive(false);
    if (engine::SceneObject* stock = delivery->stockObject.Get()) stock->SetActive(true);
    ++progressCount;
    // With 4 parcels to complete, the second success gives 2 / 4 = 0.5. An amount of 0 or less
    // skips the division and shows a full gauge.
    SetProgress(deliverAmountToComplete > 0
                    ? static_cast<float>(progressCount) / static_cast<float>(deliverAmountToComplete)
                    : 1.0f);
    // The exact match ends the objective once: a further parcel takes the count past the amount
    // and does not call End again.
    if (progressCount == deliverAmountToComplete) End(true);
    if (delivery != currentDelivery)
        engine::Debug::LogError(
            fmt::format("DeliveryObjective '{}': the successful delivery is not the current one", name()));
}

// Changes no count, because this event comes at the end of the wait for a tap even when the tap
// came in time. It must not be taken as proof of a lost delivery.
void DeliveryObjective::OnDeliveryCanceled(Delivery* delivery) {
    if (delivery != currentDelivery)
        engine::Debug::LogError(
            fmt::format("DeliveryObjective '{}': the canceled delivery is not the current one", name()));
}

/*
 * Takes a delivery customer through a repeating round. The start of the shift pairs him with a
 * station and gives him a single order; GoToDeliveryStation walks him there, AskForServe queues
 * his asking state, and ValidateCurrentOrder completes the delivery, sends him back and starts the
 * reuse delay. The avilable flag links the rounds: AskForServe clears it, SetReuseDelay sets it,
 * and GoToDeliveryStation waits for it.
 */
#include "stations/hotel/DeliveryGuy.h"

#include <memory>

#include "characters/AnchorPoint.h"
#include "characters/Character.h"
#include "characters/CustomerOrderStates.h"
#include "characters/IdleState.h"
#include "characters/MoveToParam.h"
#include "engine/FieldVisitor.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/TypeRegistry.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "level/clock/LevelHost.h"
#include "stations/DeliveryStation.h"
#include "stations/Service.h"
#include "stations/hotel/DeliveryManager.h"

void DeliveryGuy::Describe(engine::FieldVisitor& visitor) {
    Customer::Describe(visitor);
    visitor.Field("fakeService", fakeService);
    visitor.Field("customerParameters", customerParameters);
}

// Has no co_await, so it is a plain function: the listeners are added during the call itself and
// the returned routine is empty.
engine::Routine DeliveryGuy::OnFirstFrame() {
    {
        auto context = KTN::GameEventSystem::Context(this);
        KTN::EventHolder& events = context;
        events.startOfShift.AddListener(KTN::Listener::Of(this, &DeliveryGuy::SetupPosition));
        events.customerCheckout.AddListener(KTN::Listener::Of(this, &DeliveryGuy::ExitForDeliveryGuy));
    }
    IsDummy = true;
    return {};
}

// Without a manager or a free entry he keeps a null station, which GoToDeliveryStation and
// WalkBack check before they move him.
void DeliveryGuy::SetupPosition(LevelComposition* /*comp*/) {
    DeliveryManager* manager = DeliveryManager::Instance();
    DeliveryStation* station = manager ? manager->SetupDeliveryGuy(this) : nullptr;
    deliveryStation = station;
    if (station == nullptr) return;
    if (station->StartPoint.Count() > 0) GetTransform()->SetPosition(station->StartPoint.WorldPosition());
    IsMoneyDeliveryGuy = station->IsMoneyStation();
    customerParameters.orderList = {CustomerParameters::Order(station->parameters, fakeService)};
    customerParameters.SmcType = CustomerParameters::CharacterSmcType::C;
    // Points at this object's own member, filled just above, so the order list lives as long as he
    // does.
    parameters = &customerParameters;
    currentOrderIndex = 0;
    ToIdle();
    LinkParameters();
}

engine::Routine DeliveryGuy::GoToDeliveryStation() {
    // A call that comes during the reuse delay is held here, not dropped. The station is read
    // after the wait because it may have gone meanwhile.
    co_await engine::WaitUntil{[this] { return avilable; }};
    DeliveryStation* station = deliveryStation.Get();
    if (station == nullptr) co_return;
    if (Character* character = GetCharacter()) character->AnimatorSetBool("work", true);
    ClearStateQueue();
    MoveTo(std::make_shared<MoveToParam>(station));
    station->ReserveStation(this);
}

void DeliveryGuy::AskForServe() {
    if (Character* character = GetCharacter()) character->AnimatorSetBool("work", false);
    ReadyToGiveItems = true;
    avilable = false;
    ClearStateQueue();
    if (LevelHost::Installed().RunningShift().cinePlaying) return;
    // Queued, not entered: he is called from the end of his walk, which then takes the next queued state (an
    // empty queue would send him out).
    DeliveryStation* station = deliveryStation.Get();
    EnqueueStateParam(std::make_shared<AskForServiceParam>(
        CustomerParameters::Order(station ? station->parameters : nullptr, fakeService)));
}

void DeliveryGuy::StopAsking() {
    OnDeselected();
    ReadyToGiveItems = false;
}

void DeliveryGuy::WalkBack() {
    if (Character* character = GetCharacter()) character->CloseBalloon(false);
    ClearStateQueue();
    DeliveryStation* station = deliveryStation.Get();
    if (station == nullptr) return;
    if (AnchorPoint* home = station->StartPoint.First()) MoveTo(std::make_shared<MoveToParam>(*home));
    // Queued behind the walk, so that he idles once he is home; with no start point it is the only
    // state queued.
    EnqueueStateParam(std::make_shared<ParamForState<IdleState>>());
}

void DeliveryGuy::ValidateCurrentOrder() {
    StopAsking();
    if (DeliveryStation* station = deliveryStation.Get()) station->FulfilDelivery();
    WalkBack();
    // The delay starts as he sets off, so the walk home counts towards it.
    StartRoutine(SetReuseDelay());
}

void DeliveryGuy::ExitForDeliveryGuy(Customer* /*customer*/) {
    // Checkouts of earlier customers also arrive here and must leave his round alone.
    if (!LevelHost::Installed().RunningShift().lastCustomer) return;
    StopAsking();
    WalkBack();
}

engine::Routine DeliveryGuy::SetReuseDelay() {
    const DeliveryStation* station = deliveryStation.Get();
    const int waiting = station && station->Params ? station->Params->DeliveryGuyWaitingTime : 0;
    // Milliseconds to seconds: 2500 waits 2.5 s. Without a station or its Params the wait is 0.
    co_await engine::WaitForSeconds{static_cast<float>(waiting) / 1000.0f};
    avilable = true;
}

void RegisterTypesOfDeliveryGuy(engine::TypeRegistry& registry) {
    registry.Register<DeliveryGuy>();
}

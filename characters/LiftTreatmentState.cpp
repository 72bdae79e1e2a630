/*
 * Plays the service's work animation on a customer riding a lift, waits for a delay the lift
 * generates, then adds the customer to the lift's outroQueue. The order is validated here only
 * when no lift is found; otherwise the customer's next step is left to whatever handles that
 * queue.
 */
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerAndAnimation.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerOrderStates.h"
#include "characters/TimedAnimationPlayer.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "stations/LiftStation.h"
#include "stations/Service.h"

void LiftTreatmentState::begin() {
    CharacterState::begin();
    myParams = std::dynamic_pointer_cast<LiftTreatmentParams>(baseParam);
    _customer = dynamic_cast<Customer*>(_context);
    // Leaves before the mood is frozen or customerStartedWork is raised, so neither happens for a
    // ride that has no service to play.
    if (_customer == nullptr || myParams == nullptr || myParams->order.service == nullptr) return;
    const Service* service = myParams->order.service;
    if (CustomerMood* mood = _customer->mood.Get()) mood->FreezeMood();
    KTN::GameEventSystem::Events().customerStartedWork.Invoke(
        CustomerAndAnimation{service->customerWorkAnimation, _customer});
    StartRoutine(Play(service->customerWorkAnimation));
}

engine::Routine LiftTreatmentState::Play(TimedAnimation animation) {
    Customer* customer = _customer;
    engine::Routine play = TimedAnimationPlayer::PlayOn(animation, customer->GetCharacter(), 0);
    co_await std::move(play);
    LiftStation* lift = LiftStation::Instance();
    if (lift == nullptr) {
        // Nothing would ever finish the ride: the customer goes on with its visit.
        engine::Debug::LogError(customer->LogName() + " rides a lift but the level has none");
        customer->ValidateCurrentOrder();
        co_return;
    }
    co_await engine::WaitForSeconds{lift->GenerateCustomerLiftDelay()};
    // The lift is looked up again because it may have gone during the wait; the pointer taken
    // before the delay is not reused.
    if (LiftStation* boarded = LiftStation::Instance()) boarded->outroQueue.emplace_back(customer);
}

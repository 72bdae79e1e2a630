/*
 * Runs the step in which a customer carries out a service alone: it announces the start, plays the
 * work animation, then announces the end and settles mood and order. Instant services go straight
 * to the end.
 */
#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/CustomerAndAnimation.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerOrderStates.h"
#include "characters/TimedAnimationPlayer.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "stations/Service.h"

void SelfTreatmentState::begin() {
    CharacterState::begin();
    myParams = std::dynamic_pointer_cast<SelfTreatmentParam>(baseParam);
    _customer = dynamic_cast<Customer*>(_context);
    if (_customer == nullptr || myParams == nullptr) return;
    // The order's own service, not the station's copy.
    const auto* service = dynamic_cast<const SelfTreatment*>(myParams->order.service);
    // This path skips the mood freeze, the start event and the animation, but customerFinishedWork
    // is still raised.
    if (service == nullptr || service->IsInstant) {
        OnStateCompeleted();
        return;
    }
    if (CustomerMood* mood = _customer->mood.Get()) mood->FreezeMood();
    KTN::GameEventSystem::Events().customerStartedWork.Invoke(
        CustomerAndAnimation{service->customerWorkAnimation, _customer});
    StartRoutine(Play(service->customerWorkAnimation));
}

// The animation is taken by value, so the coroutine keeps its own copy across the wait.
engine::Routine SelfTreatmentState::Play(TimedAnimation animation) {
    engine::Routine play = TimedAnimationPlayer::PlayOn(animation, _customer->GetCharacter(), 0);
    co_await std::move(play);
    OnStateCompeleted();
}

void SelfTreatmentState::OnStateCompeleted() {
    Customer* customer = _customer;
    KTN::GameEventSystem::Events().customerFinishedWork.Invoke(customer);
    const CustomerParameters::Order* order = customer->currentOrder();
    // Read before ValidateCurrentOrder runs. A missing order or service counts as not automatic,
    // so the mood still rises by 1.
    const bool automatic = order != nullptr && order->service != nullptr && order->service->IsAutomatic;
    if (CustomerMood* mood = customer->mood.Get(); mood != nullptr && !automatic)
        mood->IncreaseMood(CustomerMood::MoodSource::Station, 1);
    customer->ValidateCurrentOrder();
}

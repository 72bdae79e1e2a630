/*
 * Drives a persistent customer through waiting at its station, returning to it and paying its
 * hearts. Each state takes its customer from the shared context when it begins and seats it
 * through the same helper, which relies on the customer's SpawnStation link. Returning also claims
 * the station again before moving on to the order, while checkout runs as a routine that spreads
 * the hearts over level time and then reports back to the customer.
 */
#include "characters/PersistentCustomerStates.h"

#include "app/data/GameParameters.h"
#include "characters/AnchorPoint.h"
#include "characters/CustomerMood.h"
#include "characters/PersistentCustomer.h"
#include "characters/PersistentCustomerSpawnStation.h"
#include "engine/Transform.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/clock/WaitForLevelTime.h"

void SeatAtSpawnStation(PersistentCustomer* customer) {
    PersistentCustomerSpawnStation* station = customer ? customer->SpawnStation.Get() : nullptr;
    if (station == nullptr) return;
    // The target is offset from the customer's own position, so it faces parallel to the seat even
    // when not exactly on it: at (2, 1, 0) with direction (1, 0, 0) it looks at (3, 1, 0). Without
    // a seat the facing is left alone and the animation is still set.
    if (AnchorPoint* seat = station->customerPoints.First())
        customer->SetLookAt(customer->GetTransform()->GetPosition() + seat->WorldDirection(), false);
    customer->SetCurrentWaitingAnimation(station->customerWaitingAnimation, true);
}

void PersistentAvailableState::begin() {
    CharacterState::begin();
    myParams = dynamic_cast<const PersistentAvailableParam*>(baseParam.get());
    myCustomer = dynamic_cast<PersistentCustomer*>(_context);
    SeatAtSpawnStation(myCustomer);
}

void PersistentBackToStationState::begin() {
    CharacterState::begin();
    _customer = dynamic_cast<PersistentCustomer*>(_context);
    PersistentCustomerSpawnStation* station = _customer ? _customer->SpawnStation.Get() : nullptr;
    // With no customer or no station left, the state stops here and the current order is not
    // validated.
    if (station == nullptr) return;
    station->ReserveStation(_customer);
    station->CustomerHasArrived(_customer);
    SeatAtSpawnStation(_customer);
    // Validating comes last, so the order is handled with the customer already linked and seated.
    _customer->ValidateCurrentOrder();
}

void PersistentCustomerCheckoutState::begin() {
    CharacterState::begin();
    myParams = dynamic_cast<const PersistentCustomerCheckoutParam*>(baseParam.get());
    _customer = dynamic_cast<PersistentCustomer*>(_context);
    SeatAtSpawnStation(_customer);
    if (_customer != nullptr) StartRoutine(CheckoutRoutine(_customer));
}

// The customer is passed as a Ref held by the routine itself, so its destruction during a wait can
// be noticed on resuming.
engine::Routine PersistentCustomerCheckoutState::CheckoutRoutine(engine::Ref<PersistentCustomer> customer) {
    co_await engine::WaitForSeconds{0.5f};
    const CustomerMood* mood = customer ? customer->mood.Get() : nullptr;
    // Hearts are counted once, after the opening delay; a mood that changes during the payment
    // does not alter the number of rounds. A missing customer or mood counts as zero.
    const int hearts = mood ? mood->GetTotalHearts() : 0;
    const GameParameters* parameters = GameParameters::Instance();
    const int duration = parameters ? parameters->oneHeartCheckoutDuration : 350;
    for (int i = 0; i < hearts; ++i) {
        if (!customer) co_return;
        KTN::GameEventSystem::Events().customerHeartCheckedout.Invoke(customer.Get());
        // The wait follows each heart, the last included: with 3 hearts and a duration of 350
        // there are three events and three waits before OnAllHeartsCheckedOut. With no hearts that
        // call follows the opening delay directly.
        co_await KTN::WaitForDurationInLevel(duration);
    }
    if (customer) customer->OnAllHeartsCheckedOut();
}

/*
 * Runs a customer's stay in the checkout queue, from taking a spot to paying or giving up. On
 * entry it first tries to advance along the chain of spots; a customer that can advance walks on,
 * with a new checkout parameter queued behind the walk. A customer at the end of the chain waits
 * for the hero to finish at the checkout, pays its hearts and leaves. A dead mood also ends the
 * stay, and both ways out go through Leave().
 */
#include "characters/Customer.h"
#include "characters/CustomerMood.h"
#include "characters/CustomerOrderStates.h"
#include "characters/CustomerSpawner.h"
#include "characters/MoveToParam.h"
#include "engine/Log.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "stations/StationParameters.h"

void CustomerCheckoutState::begin() {
    CharacterState::begin();
    myParams = std::dynamic_pointer_cast<CustomerCheckoutParam>(baseParam);
    _customer = dynamic_cast<Customer*>(_context);
    if (_customer == nullptr) {
        engine::Debug::LogError("Entering the Customer State 'CustomerCheckoutState' not as a Customer.");
        _context->OnActionFinished();
        return;
    }
    // With no reserved spot the search returns null as well, so the customer stays here with its
    // balloon and countdown but does not listen for the hero.
    CheckoutStation::Spot* reserved = myParams ? myParams->spot : nullptr;
    CheckoutStation::Spot* better = GetBetterSpot(reserved);
    if (better != reserved) {
        MoveToNextSpot(better);
        return;
    }
    const CheckoutStation* checkout = CheckoutStation::Instance();
    if (checkout != nullptr) _customer->CreateStationBalloon(checkout->parameters);
    // The countdown restarts with the checkout's timings (a golden mood stays golden).
    CustomerMood* mood = _customer->mood.Get();
    if (mood != nullptr && !mood->ignoreMood && checkout != nullptr && checkout->parameters != nullptr) {
        mood->elapsedTime = 0;
        // Freezing a mood sets both durations to -1, so they are written again before SetState()
        // stamps the start time.
        mood->beforeMoodDroppingDuration = checkout->parameters->beforeCustomerMoodDroppingDuration;
        mood->moodDroppingDuration = checkout->parameters->customerMoodDroppingDuration;
        mood->SetState(CustomerMood::State::BeforeMoodDropping);
    }
    // A spot that has a next one is still inside the queue; the customer on the last spot is the
    // one that gets served.
    if (reserved == nullptr || reserved->nextSpot != nullptr) return;
    KTN::GameEventSystem::Events().workFinished.AddListener(
        KTN::Listener::Of(this, &CustomerCheckoutState::OnHeroFinishedWorking), this);
}

// Stops before the first taken spot: with three in a row and the third taken, a customer on the
// first gets the second. A free spot behind a taken one is not considered.
CheckoutStation::Spot* CustomerCheckoutState::GetBetterSpot(CheckoutStation::Spot* spot) {
    while (spot != nullptr && spot->nextSpot != nullptr && spot->nextSpot->IsFree()) spot = spot->nextSpot;
    return spot;
}

void CustomerCheckoutState::MoveToNextSpot(CheckoutStation::Spot* spot) {
    if (spot == nullptr || _customer == nullptr) return;
    if (myParams && myParams->spot) myParams->spot->FreeSpot();
    spot->customerReservation = _customer;
    // Queued before the walk starts, so that the checkout follows on arrival.
    _customer->EnqueueStateParam(std::make_shared<CustomerCheckoutParam>(spot));
    if (CheckoutStation* checkout = CheckoutStation::Instance())
        _customer->ChangeState(std::make_shared<MoveToParam>(checkout));
}

void CustomerCheckoutState::OnHeroFinishedWorking(GameButton* button) {
    if (_customer == nullptr || button == nullptr || button != CheckoutStation::Instance()) return;
    CustomerMood* mood = _customer->mood.Get();
    // A frozen mood no longer drains, so it cannot run out during the payment and make update()
    // send the customer off angry.
    if (mood != nullptr && !mood->ignoreMood && !mood->IsGolden() && !mood->IsDead())
        mood->SetState(CustomerMood::State::Frozen);
    StartRoutine(CheckoutRoutine());
}

engine::Routine CustomerCheckoutState::CheckoutRoutine() {
    engine::Routine pay = PayHearts(_customer, true);
    co_await std::move(pay);
    Leave(false);
}

void CustomerCheckoutState::update(float /*deltaTime*/) {
    const CustomerMood* mood = _customer ? _customer->mood.Get() : nullptr;
    if (mood != nullptr && mood->IsDead()) Leave(true);
}

void CustomerCheckoutState::Leave(bool isAngry) {
    if (_customer == nullptr) return;
    Customer* customer = _customer;
    // States still queued must not follow the walk to the exit. The listener and the spot are
    // given up before the events are raised, so whoever handles them finds the spot free.
    customer->ClearStateQueue();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
    if (myParams && myParams->spot) myParams->spot->FreeSpot();
    if (isAngry)
        KTN::GameEventSystem::Events().customerLeavesCheckout.Invoke(customer);
    else
        KTN::GameEventSystem::Events().customerCheckout.Invoke(customer);
    customer->ChangeState(std::make_shared<MoveToParam>(
        CustomerSpawner::GetFarthestExitPoint(customer, isAngry), NavmeshPoint::SpaceParam::WorldSpace));
}

void CustomerCheckoutState::end() {
    CharacterState::end();
    // Covers state changes that do not go through Leave().
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

/*
 * Serves the checkout as a loop between a per-frame poll and an event. update starts a checkout
 * when the first customer is ready, and the routine plays the hero's part between workStarting and
 * workFinished. The end of that routine does not free the hero: the customerCheckout event clears
 * checkingOutSomeone, and until then update neither starts another checkout nor leaves the state.
 */
#include "characters/HeroCheckoutState.h"

#include "app/data/GameParameters.h"
#include "characters/Character.h"
#include "characters/Hero.h"
#include "characters/StringHashCode.h"
#include "characters/TimedAnimationPlayer.h"
#include "engine/Log.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/Listener.h"
#include "stations/CheckoutStation.h"

int HeroCheckoutState::checkoutAnimatorHash() {
    static const int hash = StringHashCode("checkout");
    return hash;
}

int HeroCheckoutState::leftRightAnimatorHash() {
    static const int hash = StringHashCode("leftRight");
    return hash;
}

void HeroCheckoutState::begin() {
    CharacterState::begin();
    myParam = std::dynamic_pointer_cast<HeroCheckoutParam>(baseParam);
    _hero = dynamic_cast<Hero*>(_context);
    checkoutStation = CheckoutStation::Instance();
    checkingOutSomeone = false;
    if (Character* character = _context->GetCharacter()) character->work(false);
    checkoutCombo = 0;
    if (_hero == nullptr) {
        engine::Debug::LogError("Entering the Hero State 'HeroCheckoutState' not as a Hero.");
        _context->OnActionFinished();
        return;
    }
    // Added before the first checkout can start, so that its customerCheckout is counted too.
    KTN::GameEventSystem::Events().customerCheckout.AddListener(
        KTN::Listener::Of(this, &HeroCheckoutState::OnCustomerCheckout), this);
    CheckoutStation* station = checkoutStation.Get();
    if (station != nullptr && station->FirstCustomerIsReadyToCheckout()) CheckOut();
}

void HeroCheckoutState::CheckOut() {
    // Set before the routine starts, so the next update does not start a second checkout for the
    // same customer.
    checkingOutSomeone = true;
    StartRoutine(CheckoutRoutine());
}

engine::Routine HeroCheckoutState::CheckoutRoutine() {
    CheckoutStation* station = checkoutStation.Get();
    Character* character = _context->GetCharacter();
    if (station == nullptr) co_return;
    if (character != nullptr) {
        // The hand is chosen first, 1 for right and -1 for left, so it is in place when the
        // checkout flag turns on.
        character->AnimatorSetFloat(leftRightAnimatorHash(),
                                    station->heroCheckoutWithRightHand ? 1.0f : -1.0f);
        character->AnimatorSetBool(checkoutAnimatorHash(), true);
    }
    auto& events = KTN::GameEventSystem::Events();
    events.workStarting.Invoke(static_cast<GameButton*>(station));
    // With a duration of 0 nothing is awaited, and workFinished follows workStarting at once.
    if (station->heroCheckoutAnimation.duration > 0) {
        engine::Routine play = TimedAnimationPlayer::PlayOn(station->heroCheckoutAnimation, character, 0);
        co_await std::move(play);
    }
    events.workFinished.Invoke(static_cast<GameButton*>(station));
}

void HeroCheckoutState::OnCustomerCheckout(Customer* /*customer*/) {
    ++checkoutCombo;
    const GameParameters* parameters = GameParameters::Instance();
    // The combo counts from 1 within one stay. With a threshold of 3, the first two customers
    // raise nothing, the third raises the event with 3 and the fourth with 4.
    if (parameters != nullptr && checkoutCombo >= parameters->checkoutComboStartsOnClient)
        KTN::GameEventSystem::Events().checkoutComboEvent.Invoke(checkoutCombo);
    checkingOutSomeone = false;
}

void HeroCheckoutState::update(float deltaTime) {
    CharacterState::update(deltaTime);
    if (checkingOutSomeone) return;
    CheckoutStation* station = checkoutStation.Get();
    // The queue's head is this state's own parameter, so a count above 1 means another tap is
    // waiting. This is tested only between checkouts, so a customer being served is finished
    // first.
    if (_context->StateQueueCount() > 1 || station == nullptr || !station->ACustomerIsWaitingToCheckout()) {
        if (Character* character = _context->GetCharacter())
            character->AnimatorSetBool(checkoutAnimatorHash(), false);
        _context->OnActionFinished();
        return;
    }
    if (station->FirstCustomerIsReadyToCheckout()) CheckOut();
}

void HeroCheckoutState::end() {
    CharacterState::end();
    KTN::GameEventSystem::UnregisterFromAllEvents(this);
}

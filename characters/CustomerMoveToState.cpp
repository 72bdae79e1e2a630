/*
 * Extends the base walk with a customer's arrival at a station. While delayedArrived is false,
 * update runs the base walk. An arrival during a cinematic sets that flag, and update then calls
 * Arrived again from the top once the cinematic is over. That later pass occupies the station and
 * finishes the action.
 */
#include "characters/CustomerMoveToState.h"

#include "characters/Character.h"
#include "characters/Customer.h"
#include "characters/MoveToParam.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "level/clock/LevelHost.h"
#include "stations/Station.h"

namespace {
bool CinematicPlays() {
    return LevelHost::Installed().RunningShift().cinePlaying;
}
}  // namespace

void CustomerMoveToState::begin() {
    _customer = dynamic_cast<Customer*>(_context);
    // A flag left set from an earlier walk would make update skip the walking and go straight to
    // the arrival.
    delayedArrived = false;
    MoveToState::begin();
    if (_customer != nullptr) _customer->SetCurrentWaitingAnimation("", false);
}

void CustomerMoveToState::update(float deltaTime) {
    if (!delayedArrived) {
        MoveToState::update(deltaTime);
        return;
    }
    if (CinematicPlays()) return;
    Arrived();
    delayedArrived = false;
}

void CustomerMoveToState::OnStartMoving() {
    MoveToState::OnStartMoving();
    KTN::GameEventSystem::Events().customerStartedMoving.Invoke(_customer);
    if (_customer != nullptr)
        if (Character* character = _customer->GetCharacter())
            _customer->ChangeLuggageParent(character->rightHand.Get(), 1);
}

void CustomerMoveToState::Arrived() {
    MoveToState::Arrived();
    auto* station = myParam ? dynamic_cast<Station*>(myParam->_destination) : nullptr;
    // Set before the cinematic check, so a customer held back there already has its waiting
    // animation.
    if (station != nullptr && _customer != nullptr)
        _customer->SetCurrentWaitingAnimation(station->customerWaitingAnimation, true);
    if (CinematicPlays()) {
        delayedArrived = true;
        return;
    }
    if (station != nullptr && _customer != nullptr) station->CustomerHasArrived(_customer);
    _context->OnActionFinished();
}

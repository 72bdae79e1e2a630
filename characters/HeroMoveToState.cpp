/*
 * Wraps the walk of MoveToState in game events, which carry the destination read from the
 * parameter.
 */
#include "characters/HeroMoveToState.h"

#include "characters/CharacterBehaviour.h"
#include "characters/MoveToParam.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"

ICharacterDestination* HeroMoveToState::Destination() const {
    return myParam ? myParam->_destination : nullptr;
}

void HeroMoveToState::begin() {
    // The cast comes before the event because Destination reads myParam; with another kind of
    // parameter the listeners get null.
    myParam = std::dynamic_pointer_cast<MoveToParam>(baseParam);
    KTN::GameEventSystem::Events().heroStartsMoving.Invoke(Destination());
    MoveToState::begin();
}

void HeroMoveToState::Arrived() {
    MoveToState::Arrived();
    auto& events = KTN::GameEventSystem::Events();
    events.heroArrivedAtDestination.Invoke(Destination());
    MoveToParam* param = myParam.get();
    events.heroArrivdAtPoint.Invoke(param);
    // Comes last because it drops the queue's head and changes state; both arrival events go out
    // while the walk is still current.
    _context->OnActionFinished();
}

void HeroMoveToState::OnMistake() {
    KTN::GameEventSystem::Events().heroMistake.Invoke(static_cast<GameButton*>(nullptr));
}

void HeroMoveToState::end() {
    MoveToState::end();
    KTN::GameEventSystem::Events().heroStoppedMoving.Invoke(Destination());
}

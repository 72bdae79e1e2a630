/*
 * Carries one piece of hero work from the start of its state until the hero is released for his
 * next action. An ability test chooses between working now, waiting for the station to be
 * occupied, going idle and reporting a mistake. A passed test starts a routine that announces the
 * work, awaits it, announces its end and finishes the action. A wait lives in `waitForCustomer`
 * and `workStation`, which the test sets and the per-frame update reads before testing again.
 */
#pragma once
#include "app/data/GameParameters.h"
#include "characters/Character.h"
#include "characters/Hero.h"
#include "characters/TimedAnimationPlayer.h"
#include "characters/WorkState.h"
#include "framework/EventHolder.h"
#include "framework/GameEventSystem.h"
#include "framework/SFXSingletonPlayer.h"
#include "stations/CheckoutStation.h"
#include "stations/CookerButton.h"
#include "stations/RestockButton.h"
#include "stations/SelfCookingItemButton.h"
#include "stations/Station.h"

// The definitions of WorkState<T>, for the files that instantiate it for their own kinds of button, where
// those are complete: the stations' buttons in characters/WorkState.cpp, the level's objectives in
// level/WorkOnObjectiveState.cpp.

// Whether work queued at a station still fits the customer there now (characters/WorkState.cpp).
bool WorkFitsTheStationsCustomer(KTN::Core::BaseParam* param);

template <class T>
void WorkState<T>::begin() {
    CharacterState::begin();
    if (const GameParameters* parameters = GameParameters::Instance())
        KTN::SFXSingletonPlayer::StaticPlay(parameters->HeroWorkSFX, parameters->compoundAMG);
    myParam = std::dynamic_pointer_cast<WorkStateParam<T>>(baseParam);
    _hero = dynamic_cast<Hero*>(this->_context);
    // Reset before the test below, which may set both fields again for this run.
    waitForCustomer = false;
    workStation = nullptr;
    // A param of another kind leaves `myParam` null and so the button null; the test cannot pass
    // then, which is why `DoTheWork` uses `myParam` unchecked.
    T* button = myParam ? myParam->Button() : nullptr;
    if (IsAbleToWorkOnButton(button)) this->StartRoutine(DoTheWork());
}

template <class T>
bool WorkState<T>::IsAbleToWorkOnButton(GameButton* button) {
    if (!WorkFitsTheStationsCustomer(myParam.get())) {
        if (_hero) _hero->StopCurrentState();
        return false;
    }
    const bool able = button != nullptr && button->CanHeroWorkOnButton(_hero);
    workStation = dynamic_cast<Station*>(button);
    if (able) return true;
    Station* station = workStation.Get();
    // A checkout is settled here and does not reach the reservation test below.
    if (auto* checkout = dynamic_cast<CheckoutStation*>(station)) {
        if (checkout->ACustomerIsWaitingToCheckout())
            waitForCustomer = true;
        else if (_hero)
            _hero->StopCurrentState();
        return false;
    }
    if (station != nullptr && station->IsReserved()) {
        waitForCustomer = true;
        return false;
    }
    if (dynamic_cast<RestockButton*>(button) || dynamic_cast<CookerButton*>(button) ||
        dynamic_cast<SelfCookingItemButton*>(button)) {
        if (_hero) _hero->StopCurrentState();
        return false;
    }
    KTN::GameEventSystem::Events().heroMistake.Invoke(button);
    return false;
}

template <class T>
void WorkState<T>::update(float deltaTime) {
    CharacterState::update(deltaTime);
    if (!waitForCustomer) return;
    Station* station = workStation.Get();
    if (station == nullptr || !station->IsOccupied()) return;
    // Cleared before the test, which may ask for another wait; a later update then tries again.
    waitForCustomer = false;
    if (IsAbleToWorkOnButton(myParam->Button())) this->StartRoutine(DoTheWork());
}

template <class T>
engine::Routine WorkState<T>::DoTheWork() {
    GameButton* button = myParam->Button();
    KTN::GameEventSystem::Events().workStarting.Invoke(button);
    // A virtual call: HeroRestockState swaps in its own rounds here, between the same two events.
    engine::Routine work = WaitForEndOfWork();
    co_await std::move(work);
    FinishedWorking();
}

template <class T>
engine::Routine WorkState<T>::WaitForEndOfWork() {
    engine::Routine play =
        TimedAnimationPlayer::PlayOn(myParam->animation, this->_context->GetCharacter(), 0);
    co_await std::move(play);
}

template <class T>
void WorkState<T>::FinishedWorking() {
    KTN::GameEventSystem::Events().workFinished.Invoke(static_cast<GameButton*>(myParam->Button()));
    StopWorking();
}

template <class T>
void WorkState<T>::StopWorking() {
    this->_context->OnActionFinished();
}

#pragma once
#include <memory>
#include <typeindex>

#include "characters/CharacterState.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "stations/WorkStateParam.h"

class GameButton;
class Hero;
class RestockButton;
class Station;

// The hero's work on a game button of type T: when the button lets the hero work, `workStarting`, the
// work animation, `workFinished`, then the hero's next queued action. May not be interrupted.
template <class T>
class WorkState : public CharacterState {
public:
    std::type_index GetStateType() const override { return WorkStateParam<T>::StateKey(); }
    // Plays the work sound, then starts the work when the ability test passes.
    void begin() override;
    // While waiting for the station's customer: tests again once the station is occupied.
    void update(float deltaTime) override;
    void OnSelected() override {}
    void OnDeselected() override {}

    // The work itself: the work animation, waited.
    virtual engine::Routine WaitForEndOfWork();
    // Whether the hero may work on the button now; otherwise waits for a customer, goes idle or makes a
    // mistake.
    bool IsAbleToWorkOnButton(GameButton* button);
    engine::Routine DoTheWork();
    void FinishedWorking();
    void StopWorking();

    std::shared_ptr<WorkStateParam<T>> myParam;
    Hero* _hero = nullptr;
    bool waitForCustomer = false;
    engine::Ref<Station> workStation;
};

// Restocks in rounds of the work animation's duration while an item still needs it.
class HeroRestockState : public WorkState<RestockButton> {
public:
    std::type_index GetStateType() const override { return typeid(HeroRestockState); }
    engine::Routine WaitForEndOfWork() override;
};

#pragma once
#include <typeindex>

#include "characters/MoveToState.h"

class Customer;

// A customer's walk: tells the game it starts moving, takes up the station's waiting animation on arrival
// and occupies the station. Walking goes on during a cinematic; only the arrival waits for its end.
class CustomerMoveToState : public MoveToState {
public:
    std::type_index GetStateType() const override { return typeid(MoveToState); }
    void begin() override;
    void update(float deltaTime) override;
    void OnStartMoving() override;
    void Arrived() override;

    Customer* _customer = nullptr;
    bool delayedArrived = false;
};

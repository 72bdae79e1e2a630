#pragma once
#include "characters/CharacterState.h"
#include "characters/ParamForState.h"
#include "engine/Object.h"
#include "engine/Routine.h"

class PersistentCustomer;
class PersistentCustomerSpawnStation;

// Waiting at its spawn station, seated and facing along the seat, until a visit comes.
class PersistentAvailableState : public CharacterState {
public:
    void begin() override;
    void update(float deltaTime) override { CharacterState::update(deltaTime); }
    void OnSelected() override {}
    void OnDeselected() override {}

    const class PersistentAvailableParam* myParams = nullptr;
    PersistentCustomer* myCustomer = nullptr;
};

class PersistentAvailableParam : public ParamForState<PersistentAvailableState> {
public:
    explicit PersistentAvailableParam(PersistentCustomerSpawnStation* station) : SpawnStation(station) {}
    engine::Ref<PersistentCustomerSpawnStation> SpawnStation;
};

// Back at its seat after a service elsewhere: linked to its station again, then on to the next order.
class PersistentBackToStationState : public CharacterState {
public:
    void begin() override;
    void update(float deltaTime) override { CharacterState::update(deltaTime); }
    void OnSelected() override {}
    void OnDeselected() override {}

    PersistentCustomer* _customer = nullptr;
};

class PersistentBackToStationParam : public ParamForState<PersistentBackToStationState> {};

// Pays its hearts at its own station, one heart duration apart, then ends the visit.
class PersistentCustomerCheckoutState : public CharacterState {
public:
    void begin() override;
    void update(float deltaTime) override { CharacterState::update(deltaTime); }
    void OnSelected() override {}
    void OnDeselected() override {}

    const class PersistentCustomerCheckoutParam* myParams = nullptr;
    PersistentCustomer* _customer = nullptr;

private:
    engine::Routine CheckoutRoutine(engine::Ref<PersistentCustomer> customer);
};

class PersistentCustomerCheckoutParam : public ParamForState<PersistentCustomerCheckoutState> {};

// Sits the customer at its spawn station: faces along the first customer point and takes the station's
// waiting animation.
void SeatAtSpawnStation(PersistentCustomer* customer);

#pragma once
#include "characters/CharacterState.h"

// The hero's state while a delivery's stock is handed over; the hero registers it at start-up. Its
// behaviour comes with the deliveries.
class StockDeliveryState : public CharacterState {
public:
    void update(float deltaTime) override { CharacterState::update(deltaTime); }
    void OnSelected() override {}
    void OnDeselected() override {}
};

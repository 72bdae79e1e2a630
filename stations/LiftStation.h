#pragma once
#include <vector>

#include "engine/Asset.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"
#include "stations/Station.h"

class Customer;

// Timings of the lift, seconds of game time.
class LiftSettings : public engine::Asset {
public:
    ENGINE_TYPE(LiftSettings, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    // Range of a rider's extra stay inside the lift after its ride animation.
    float MinCustomerDelay = 0.0f;
    float MaxCustomerDelay = 0.0f;
};

// The lobby lift. Riders that have boarded join outroQueue; stepping out finishes their order.
class LiftStation : public Station {
public:
    ENGINE_TYPE(LiftStation, Station)
    void Describe(engine::FieldVisitor& visitor) override;
    // The last lift created is the level's lift.
    void OnCreated() override;

    static LiftStation* Instance();
    // The lift's travel delay is reduced by delay x this (class-wide, set by a shop bonus; 0 at start).
    static float& TravelDelayModifier();

    // A uniform draw between the settings' MinCustomerDelay and MaxCustomerDelay, seconds; 0 with an error
    // line without settings.
    float GenerateCustomerLiftDelay() const;
    // Every rider of outroQueue steps out, 0.3 s of game time after the one before; the queue empties.
    void CleanLiftFromCustomers();
    // After `delay` seconds of game time: customerFinishedWork, one heart from the station unless the
    // service is automatic, then the next order's placement or the checkout.
    engine::Routine Exit(engine::Ref<Customer> customer, float delay);

    LiftSettings* Settings = nullptr;
    std::vector<engine::Ref<Customer>> outroQueue;
};

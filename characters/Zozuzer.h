#pragma once
#include <string>

#include "characters/Customer.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "engine/TypeInfo.h"

class LuggageStation;
namespace KTN {
class SFX;
}

// The lobby's luggage porter: a customer who never asks. A tap on a luggage customer's balloon (or on the
// luggage station) sends him to fetch that luggage and carry it out; while he is out he is busy.
class Zozuzer : public Customer {
public:
    ENGINE_TYPE(Zozuzer, Customer)
    void Describe(engine::FieldVisitor& visitor) override;

    // The customer's speed times both shop bonuses.
    float Speed() override;
    // Becomes the scene's porter, stands idle and listens to service balloon taps.
    void OnEnabled() override;
    void OnDisabled() override;
    // Takes the luggage station and tells he is idle; no end-of-shift listener.
    engine::Routine OnFirstFrame() override;
    // At the exit he drops the luggage and starts his way back; idle and free, he tells so.
    void OnActionFinished() override;

    static Zozuzer* Instance();
    // Speed factors of two shop upgrades, for the whole class.
    static float& BonusSpedMultiplyer();
    static float& BonusSpedMultiplyer2();
    bool Busy() const { return busy; }
    void Busy(bool value) { busy = value; }

    // Serves the customer's luggage order at once when he is free and the stack does not overflow.
    void OnServiceBalloonClicked(Customer* theCustomer);
    void TakeLuggage(const std::string& id);
    engine::Routine GoToExit();
    engine::Routine ToStartPosition();

    bool busy = false;
    bool goindToExit = false;
    // Scene values the code does not use.
    bool ready = false;
    KTN::SFX* ReadySFX = nullptr;
    engine::Ref<LuggageStation> luggageStation;
};

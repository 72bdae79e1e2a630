#pragma once
#include <string>

#include "engine/TypeInfo.h"
#include "stations/Station.h"

// A seat of the waiting room: customers occupy it, the hero never works there.
class WaitingStation : public Station {
public:
    ENGINE_TYPE(WaitingStation, Station)
    void Describe(engine::FieldVisitor& visitor) override;

    bool CanHostSimpleGames() override { return false; }
    bool AccessibleByHero() const override { return false; }
    void ErrorBlink() override {}
    void OnClickedSFX() override {}
    std::string treatmentIcon() const override { return "sit"; }

    bool DeleteCharacterOnEndOfService = false;
};

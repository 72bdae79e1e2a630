#pragma once
#include "engine/TypeInfo.h"
#include "stations/Station.h"

// A spot of a waiting queue, or the second place in front of the lift. The hero never goes there, a tap
// is silent and pointing at it points at the customer standing on it.
class QueueStation : public Station {
public:
    ENGINE_TYPE(QueueStation, Station)
    void Describe(engine::FieldVisitor& visitor) override;

    bool CanHostSimpleGames() override { return false; }
    bool AccessibleByHero() const override { return false; }
    // The occupant's own pointer reactions; nothing when empty.
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void ErrorBlink() override {}
    void OnClickedSFX() override {}

    // Customers standing here show their station balloon.
    bool ShowBaloon = false;
    // Its customer is despawned at the end of service in the bar and the office.
    bool DeleteCharacterOnEndOfService = false;
};

#pragma once
#include "engine/TypeInfo.h"
#include "stations/Station.h"

// A spot of a waiting queue.
class QueueStation : public Station {
public:
    ENGINE_TYPE(QueueStation, Station)
    void Describe(engine::FieldVisitor& visitor) override;

    // Customers standing here show their station balloon.
    bool ShowBaloon = false;
    // Its customer is despawned at the end of service in the bar and the office.
    bool DeleteCharacterOnEndOfService = false;
};

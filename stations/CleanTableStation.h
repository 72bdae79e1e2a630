#pragma once
#include "engine/TypeInfo.h"
#include "stations/Station.h"

// A table that customers leave dirty and the hero cleans.
class CleanTableStation : public Station {
public:
    ENGINE_TYPE(CleanTableStation, Station)
    void Describe(engine::FieldVisitor& visitor) override;

    // The table still has to be cleaned.
    bool dirty = false;
};

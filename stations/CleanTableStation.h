#pragma once
#include "engine/TypeInfo.h"
#include "stations/Station.h"

// A table that customers leave dirty and the hero cleans.
class CleanTableStation : public Station {
public:
    ENGINE_TYPE(CleanTableStation, Station)
    void Describe(engine::FieldVisitor& visitor) override;

    // Multiplies the cleaning work duration by the factor (a shop bonus).
    void SetDurationModifyer(float factor) { durationModifyer *= factor; }
    // In the bar, enables the clean-table bonus (class-wide, set by a shop bonus).
    static bool& IsBarCleanTableBonus();

    // The table still has to be cleaned.
    bool dirty = false;
    // Factor on the cleaning work duration.
    float durationModifyer = 1.0f;
};

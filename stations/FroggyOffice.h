#pragma once
#include "engine/TypeInfo.h"
#include "stations/Station.h"

// The office's frog station: the factors the shop sets on its fill duration and points, and which pet the
// level has. Its gameplay comes with its own subsystem.
class FroggyOffice : public Station {
public:
    ENGINE_TYPE(FroggyOffice, Station)

    // True when the pet of the current level is a cat (else it is a frog); one for the runtime.
    static bool& IsCat();

    void SetDropTimeModifyer(float factor) { dropTimeModifyer = factor; }
    void SetPointsModifyer(float factor) { pointsModifyer = factor; }
    // The fill duration and the points with their factor, truncated.
    int ModifiedDropTime(int duration) const { return static_cast<int>(duration * dropTimeModifyer); }
    int ModifiedPoints(int points) const { return static_cast<int>(points * pointsModifyer); }

    float dropTimeModifyer = 1.0f;
    float pointsModifyer = 1.0f;
};

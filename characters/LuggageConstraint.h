#pragma once
#include <vector>

#include "characters/CustomerConstraint.h"

class Luggage;

// Gives a customer one luggage drawn at random, or, with composite entries, lets one entry drawn at
// random decide (an empty entry gives none).
class LuggageConstraint : public CustomerConstraint {
public:
    ENGINE_TYPE(LuggageConstraint, CustomerConstraint)
    void Describe(engine::FieldVisitor& visitor) override;

    // Throws when the customer already has a luggage.
    void FulFill(Customer* customer) override;
    bool HasNoConstraint() const { return compositeConstraint.empty(); }
    bool HasNoLuggage() const { return luggages.empty(); }

    std::vector<Luggage*> luggages;
    std::vector<LuggageConstraint*> compositeConstraint;
};

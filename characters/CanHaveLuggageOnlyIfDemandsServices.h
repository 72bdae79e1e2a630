#pragma once
#include <vector>

#include "characters/CustomerConstraint.h"
#include "engine/TypeInfo.h"

class LuggageConstraint;
class Service;

// A customer rule that hands luggage only to customers who ask for one of the given services.
class CanHaveLuggageOnlyIfDemandsServices : public CustomerConstraint {
public:
    ENGINE_TYPE(CanHaveLuggageOnlyIfDemandsServices, CustomerConstraint)
    void Describe(engine::FieldVisitor& visitor) override;

    // At the first order asking for one of `services`, applies `luggages`; with none, no luggage.
    void FulFill(Customer* customer) override;

    LuggageConstraint* luggages = nullptr;
    std::vector<Service*> services;
};

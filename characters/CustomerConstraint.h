#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

class Customer;

// A rule that hands something to a customer when it is set up (a luggage, for one). Attached to a
// location, a level balancing and services; the ones of the highest priority apply.
class CustomerConstraint : public engine::Asset {
public:
    ENGINE_TYPE(CustomerConstraint, engine::Asset)
    void Describe(engine::FieldVisitor& visitor) override;

    virtual void FulFill(Customer* customer) = 0;

    int priority = 0;
};

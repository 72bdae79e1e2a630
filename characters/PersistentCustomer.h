#pragma once
#include "characters/Customer.h"
#include "engine/TypeInfo.h"

// A customer who never leaves the scene and takes on scheduled visits one after another.
class PersistentCustomer : public Customer {
public:
    ENGINE_TYPE(PersistentCustomer, Customer)
};

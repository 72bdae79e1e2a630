#pragma once
#include <vector>

#include "characters/CustomerParameters.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"
#include "level/OfficeCustomerModel.h"

class CustomerConstraint;

// The scene component of a level that holds its customers, in spawn order, and the level's rule.
class LevelCustomerList : public KTN::KTNComponent {
public:
    ENGINE_TYPE(LevelCustomerList, KTN::KTNComponent)
    using OfficeCustomerModel = ::OfficeCustomerModel;
    void Describe(engine::FieldVisitor& visitor) override;

    std::vector<CustomerParameters> customerList;
    CustomerConstraint* balancingConstraint = nullptr;
};

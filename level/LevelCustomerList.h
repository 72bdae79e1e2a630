#pragma once
#include <vector>

#include "characters/CustomerParameters.h"
#include "characters/OfficeCustomerModel.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

class CustomerConstraint;
class LevelBalancing;

// The customers of a level, held by a component of the level's scenes.
class LevelCustomerList : public KTN::KTNComponent {
public:
    ENGINE_TYPE(LevelCustomerList, KTN::KTNComponent)
    LevelCustomerList() = default;
    LevelCustomerList(const LevelCustomerList&) = delete;
    LevelCustomerList& operator=(const LevelCustomerList&) = delete;
    // Customers keep the address of their entry and may outlive the list (unloading a level mid-shift
    // destroys the list before the customers of later objects): the entries are kept for the run.
    ~LevelCustomerList() override;
    void Describe(engine::FieldVisitor& visitor) override;

    // The outfit an office customer wears, one value per office customer model.
    using OfficeCustomerModel = ::OfficeCustomerModel;

    // The balancing's customers in spawn order: the customerList of its holder
    // (LevelBalancing::CustomerListHolder); none without a holder.
    static std::vector<CustomerParameters>* customerOrderList(LevelBalancing& balancing);
    // The holder's rule (not the balancing's own balancingConstraint); none without a holder.
    static CustomerConstraint* GetBalancingConstraints(LevelBalancing& balancing);

    // The level's customers in spawn order.
    std::vector<CustomerParameters> customerList;
    // The level's rule for every customer.
    CustomerConstraint* balancingConstraint = nullptr;
};

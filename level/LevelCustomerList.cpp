#include "level/LevelCustomerList.h"

#include "characters/CustomerConstraint.h"
#include "engine/FieldVisitor.h"

void LevelCustomerList::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("customerList", customerList);
    visitor.Field("balancingConstraint", balancingConstraint);
}

#include "level/LevelCustomerList.h"

#include "engine/FieldVisitor.h"

void LevelCustomerList::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("customerList", customerList);
}

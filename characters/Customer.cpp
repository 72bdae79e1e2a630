#include "characters/Customer.h"

#include "engine/FieldVisitor.h"

void Customer::Describe(engine::FieldVisitor& visitor) {
    KTNComponent::Describe(visitor);
    visitor.Field("IsDummy", IsDummy);
}

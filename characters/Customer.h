#pragma once
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

// One customer of a shift: its parameters, current order, mood and balloons.
class Customer : public KTN::KTNComponent {
public:
    ENGINE_TYPE(Customer, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    // A customer the end of the shift does not wait for.
    bool IsDummy = false;
};

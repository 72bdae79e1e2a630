#pragma once
#include "framework/KTNComponent.h"

// One customer of a shift: its parameters, current order, mood and balloons.
class Customer : public KTN::KTNComponent {
public:
    const char* TypeName() const override { return "Customer"; }
};

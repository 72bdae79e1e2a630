#pragma once
#include "level/BaseObjective.h"

// A level objective on a phone prop of the scene.
class PhoneObjective : public BaseObjective {
public:
    const char* TypeName() const override { return "PhoneObjective"; }
};

#pragma once
#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"

// A level objective on a phone prop of the scene.
class PhoneObjective : public BaseObjective {
public:
    ENGINE_TYPE(PhoneObjective, BaseObjective)
    int MaxCount() const override { return 0; }
    // The objective shows its second set of sprites (class-wide, set by a shop bonus).
    static bool& IsPhoneEv2Buyed();
};

#pragma once
#include "characters/AnchorReference.h"
#include "engine/TypeInfo.h"
#include "level/BaseObjective.h"

// A level objective on a phone prop of the scene.
class PhoneObjective : public BaseObjective {
public:
    ENGINE_TYPE(PhoneObjective, BaseObjective)
    void Describe(engine::FieldVisitor& visitor) override;
    int MaxCount() const override { return 0; }
    // The objective shows its second set of sprites (class-wide, set by a shop bonus).
    static bool& IsPhoneEv2Buyed();

    // The step being played, 1 for the first; each scored step gives the likes of its entry.
    int CurrentStep = 0;
    // Where a step's likes fly from.
    AnchorReference gaugePoint;
};

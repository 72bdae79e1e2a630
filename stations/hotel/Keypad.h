#pragma once
#include "engine/Object.h"
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

// The lift keypad: the player types the floor of the customer waiting for the lift.
class Keypad : public KTN::KTNComponent {
public:
    ENGINE_TYPE(Keypad, KTN::KTNComponent)
    void Describe(engine::FieldVisitor& visitor) override;

    void Open();
    // Closes the keypad; `forced` closes it whatever it is doing.
    void Close(bool forced);
    bool IsOpen() const { return isOpen; }

    // The last floor pressed; the lift's trip data are indexed by it.
    int SelectedFloor = 0;

private:
    bool isOpen = false;
};

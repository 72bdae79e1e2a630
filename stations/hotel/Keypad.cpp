#include "stations/hotel/Keypad.h"

#include "engine/FieldVisitor.h"

void Keypad::Describe(engine::FieldVisitor& visitor) {
    KTN::KTNComponent::Describe(visitor);
    visitor.Field("SelectedFloor", SelectedFloor);
}

void Keypad::Open() {
    isOpen = true;
}

void Keypad::Close(bool /*forced*/) {
    isOpen = false;
}

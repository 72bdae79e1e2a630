#pragma once
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

// The pointer hit area of a scene object. Switching the component off makes the object untappable.
class Pointable : public KTN::KTNComponent {
public:
    ENGINE_TYPE(Pointable, KTN::KTNComponent)

    // The pointer is down on it.
    bool isPressed = false;
};

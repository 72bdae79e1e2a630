#pragma once
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

class ApplicationParameters;

// Loads the application parameters from their fixed resources path.
class ApplicationParametersManager : public KTN::KTNComponent {
public:
    ENGINE_TYPE(ApplicationParametersManager, KTN::KTNComponent)

    // The loaded asset; otherwise loads "Parameters/ApplicationParameters" and keeps it when it is one
    // (a failed load is tried again at the next access).
    static ApplicationParameters* Parameters();
};

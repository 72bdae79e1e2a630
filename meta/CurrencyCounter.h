#pragma once
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

// The interface's counter of money and diamonds. Only the type for now: the tutorial's copy of the
// interface removes it from its copy of the counter.
class CurrencyCounter : public KTN::KTNComponent {
public:
    ENGINE_TYPE(CurrencyCounter, KTN::KTNComponent)
};

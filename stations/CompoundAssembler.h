#pragma once
#include "engine/TypeInfo.h"
#include "framework/KTNComponent.h"

// The scene component that owns a set of compound recipes and the ingredient buttons they use.
class CompoundAssembler : public KTN::KTNComponent {
public:
    ENGINE_TYPE(CompoundAssembler, KTN::KTNComponent)
};

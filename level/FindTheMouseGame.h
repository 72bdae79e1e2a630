#pragma once
#include "framework/KTNComponent.h"

// The hidden mouse of a level that the player may find.
class FindTheMouseGame : public KTN::KTNComponent {
public:
    const char* TypeName() const override { return "FindTheMouseGame"; }
};

#pragma once
#include "stations/ItemButton.h"

// An item button that adds an ingredient to a compound.
class IngredientButton : public ItemButton {
public:
    const char* TypeName() const override { return "IngredientButton"; }
};

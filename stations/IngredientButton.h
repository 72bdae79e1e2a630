#pragma once
#include "engine/TypeInfo.h"
#include "stations/ItemButton.h"

// An item button that adds an ingredient to a compound.
class IngredientButton : public ItemButton {
public:
    ENGINE_TYPE(IngredientButton, ItemButton)
};

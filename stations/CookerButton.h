#pragma once
#include "engine/TypeInfo.h"
#include "stations/ItemButton.h"

// A game button where the hero puts an item to cook.
class CookerButton : public ItemButton {
public:
    ENGINE_TYPE(CookerButton, ItemButton)
};

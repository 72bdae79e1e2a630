#pragma once
#include "stations/ItemButton.h"

// A game button where the hero puts an item to cook.
class CookerButton : public ItemButton {
public:
    const char* TypeName() const override { return "CookerButton"; }
};

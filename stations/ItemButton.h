#pragma once
#include "stations/GameButton.h"

// A tappable item with optional stock.
class ItemButton : public GameButton {
public:
    const char* TypeName() const override { return "ItemButton"; }
};

#pragma once
#include "stations/ItemButton.h"

// An item button that cooks by itself.
class SelfCookingItemButton : public ItemButton {
public:
    const char* TypeName() const override { return "SelfCookingItemButton"; }
};

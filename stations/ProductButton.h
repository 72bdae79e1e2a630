#pragma once
#include "stations/ItemButton.h"

// An item button whose product goes into the inventory when the work ends.
class ProductButton : public ItemButton {
public:
    const char* TypeName() const override { return "ProductButton"; }
};

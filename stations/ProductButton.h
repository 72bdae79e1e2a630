#pragma once
#include "engine/TypeInfo.h"
#include "stations/ItemButton.h"

// An item button whose product goes into the inventory when the work ends.
class ProductButton : public ItemButton {
public:
    ENGINE_TYPE(ProductButton, ItemButton)
};

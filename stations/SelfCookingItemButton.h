#pragma once
#include "engine/TypeInfo.h"
#include "stations/ItemButton.h"

// An item button that cooks by itself.
class SelfCookingItemButton : public ItemButton {
public:
    ENGINE_TYPE(SelfCookingItemButton, ItemButton)
};

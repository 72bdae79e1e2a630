#pragma once
#include "engine/TypeInfo.h"
#include "stations/GameButton.h"

// A tappable item with optional stock.
class ItemButton : public GameButton {
public:
    ENGINE_TYPE(ItemButton, GameButton)
};

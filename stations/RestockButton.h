#pragma once
#include "engine/TypeInfo.h"
#include "stations/ItemButton.h"

// An item button that refills other item buttons.
class RestockButton : public ItemButton {
public:
    ENGINE_TYPE(RestockButton, ItemButton)
};

#pragma once
#include "stations/ItemButton.h"

// An item button that refills other item buttons.
class RestockButton : public ItemButton {
public:
    const char* TypeName() const override { return "RestockButton"; }
};

#pragma once
#include "stations/GameButton.h"

// A game button where one customer at a time is served.
class Station : public GameButton {
public:
    const char* TypeName() const override { return "Station"; }
};

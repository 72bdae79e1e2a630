#pragma once
#include "engine/TypeInfo.h"
#include "stations/GameButton.h"

// A game button where one customer at a time is served.
class Station : public GameButton {
public:
    ENGINE_TYPE(Station, GameButton)
};

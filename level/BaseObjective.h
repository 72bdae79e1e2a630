#pragma once
#include "stations/GameButton.h"

// The base of every level objective: a tappable button with a gauge, progress events and an end rule.
class BaseObjective : public GameButton {
public:
    const char* TypeName() const override { return "BaseObjective"; }
};

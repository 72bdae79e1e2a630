#pragma once
#include "engine/TypeInfo.h"
#include "stations/GameButton.h"

// The base of every level objective: a tappable button with a gauge, progress events and an end rule.
class BaseObjective : public GameButton {
public:
    ENGINE_TYPE(BaseObjective, GameButton)
};

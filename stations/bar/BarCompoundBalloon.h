#pragma once
#include "engine/TypeInfo.h"
#include "stations/CompoundBalloon.h"

// The compound balloon of the bar's assembler: the same merges in the bar's own template.
class BarCompoundBalloon : public CompoundBalloon {
public:
    ENGINE_TYPE(BarCompoundBalloon, CompoundBalloon)
};

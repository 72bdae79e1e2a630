#pragma once
#include "engine/Asset.h"

// A simple game definition: a sequence of gestures.
class SimpleGame : public engine::Asset {
public:
    const char* TypeName() const override { return "SimpleGame"; }
};

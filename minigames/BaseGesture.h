#pragma once
#include "engine/Component.h"

// A gesture popup of a simple game.
class BaseGesture : public engine::Component {
public:
    const char* TypeName() const override { return "BaseGesture"; }
};

#pragma once
#include "engine/Component.h"
#include "engine/TypeInfo.h"

// A gesture popup of a simple game.
class BaseGesture : public engine::Component {
public:
    ENGINE_TYPE(BaseGesture, engine::Component)
};

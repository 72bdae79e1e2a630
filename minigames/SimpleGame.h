#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

// A simple game definition: a sequence of gestures.
class SimpleGame : public engine::Asset {
public:
    ENGINE_TYPE(SimpleGame, engine::Asset)
};

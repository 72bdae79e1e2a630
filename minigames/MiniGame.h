#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

// A minigame definition asset with its window template and the result of its latest play.
class MiniGame : public engine::Asset {
public:
    ENGINE_TYPE(MiniGame, engine::Asset)
};

#pragma once
#include "engine/Asset.h"

// A minigame definition asset with its window template and the result of its latest play.
class MiniGame : public engine::Asset {
public:
    const char* TypeName() const override { return "MiniGame"; }
};

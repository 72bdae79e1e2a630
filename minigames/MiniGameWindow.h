#pragma once
#include "engine/Component.h"

// The base of every minigame window: preset, timer, hearts, end.
class MiniGameWindow : public engine::Component {
public:
    const char* TypeName() const override { return "MiniGameWindow"; }
};

#pragma once
#include "engine/Component.h"
#include "engine/TypeInfo.h"

// The base of every minigame window: preset, timer, hearts, end.
class MiniGameWindow : public engine::Component {
public:
    ENGINE_TYPE(MiniGameWindow, engine::Component)
};

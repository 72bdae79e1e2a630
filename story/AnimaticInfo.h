#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

// Subtitles, music and prompts of a video animatic.
class AnimaticInfo : public engine::Asset {
public:
    ENGINE_TYPE(AnimaticInfo, engine::Asset)
};

#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {

// An animation clip: its length in seconds and whether it loops.
class AnimationClip : public Asset {
    ENGINE_TYPE(AnimationClip, Asset)

    float length = 1.0f;
    bool loop = false;
};

}  // namespace engine

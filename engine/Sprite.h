#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {

// A picture to draw, loaded by resource path.
class Sprite : public Asset {
    ENGINE_TYPE(Sprite, Asset)
};

}  // namespace engine

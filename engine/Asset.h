#pragma once
#include <string_view>

#include "engine/Object.h"
#include "engine/TypeInfo.h"

namespace engine {

// Base of settings assets: data objects loaded by resource path, shared by every user.
class Asset : public Object {
public:
    ENGINE_TYPE(Asset, Object)
    // A part of this asset named by the rest of a resource path ("Audio/Mixer/Music": the mixer's group
    // "Music"); none when it has no such part.
    virtual Object* SubAsset(std::string_view /*name*/) { return nullptr; }
};

}  // namespace engine

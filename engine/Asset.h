#pragma once
#include "engine/Object.h"

namespace engine {

// Base of settings assets: data objects loaded by resource path, shared by every user.
class Asset : public Object {
public:
    const char* TypeName() const override { return "Asset"; }
};

}  // namespace engine

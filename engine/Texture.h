#pragma once
#include "engine/Asset.h"
#include "engine/TypeInfo.h"

namespace engine {

// An image by name and pixel size (no pixels are kept: nothing is drawn).
class Texture : public Asset {
public:
    ENGINE_TYPE(Texture, Asset)
    void Describe(FieldVisitor& visitor) override;

    int width = 0;
    int height = 0;
};

}  // namespace engine

#include "engine/Texture.h"

#include "engine/FieldVisitor.h"

namespace engine {

void Texture::Describe(FieldVisitor& v) {
    Asset::Describe(v);
    v.Field("width", width);
    v.Field("height", height);
}

}  // namespace engine

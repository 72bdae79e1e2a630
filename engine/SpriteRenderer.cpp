#include "engine/SpriteRenderer.h"

#include "engine/FieldVisitor.h"
#include "engine/Sprite.h"

namespace engine {

void SpriteRenderer::Describe(FieldVisitor& visitor) {
    Renderer::Describe(visitor);
    visitor.Field("sprite", sprite);
}

}  // namespace engine

/*
 * Takes the bounds of the sprite renderer and of the mask from the sprite each refers to.
 */
#include "engine/SpriteRenderer.h"

#include "engine/FieldVisitor.h"
#include "engine/Sprite.h"

namespace engine {

void SpriteRenderer::Describe(FieldVisitor& v) {
    Renderer::Describe(v);
    v.Field("sprite", sprite);
    v.Field("color", color);
    v.Field("maskInteraction", maskInteraction);
}

// Computed anew on each call, so a changed rect or pivot shows at once; localBounds stands in
// without a sprite.
Bounds SpriteRenderer::ShapeBounds() const {
    const Sprite* shown = sprite.Get();
    return shown ? shown->bounds() : localBounds;
}

void SpriteMask::Describe(FieldVisitor& v) {
    Renderer::Describe(v);
    v.Field("sprite", sprite);
}

Bounds SpriteMask::ShapeBounds() const {
    const Sprite* shape = sprite.Get();
    return shape ? shape->bounds() : localBounds;
}

}  // namespace engine
